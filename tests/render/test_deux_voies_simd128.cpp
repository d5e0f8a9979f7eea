// SPDX-License-Identifier: MIT
// WebAssembly's two-lane form against the portable one, operation by operation, on the values at their edges.
// Built with QUELVAN_PORTABLE, so deux_voies:: is the portable form here.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "render/exact/deux_voies.h"
#include "render/exact/deux_voies_simd128.h"

namespace {

namespace p = deux_voies;
namespace w = deux_voies_simd128;

// Around every bound the code relies on: the cut to int32 (+-2^31, ties
// and the last doubles before it), zero's signs, the rounding offsets,
// subnormals, infinities and NaNs of both signs and two payloads.
std::vector<double> Bords() {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  std::vector<double> v = {0.0, -0.0, 0.5, -0.5, 1.5, -2.5, 0x1p31, -0x1p31, 0x1p31 - 1, -0x1p31 + 1,
                           0x1p31 - 0.5, -0x1p31 - 0.5, -0x1p31 - 1, std::nextafter(0x1p31, 0.0),
                           std::nextafter(-0x1p31, -inf), 0x1p32, -0x1p32, 0x1p40, -0x1p40, 0x1p52, 0x1p53 + 2,
                           0x1p24, std::nextafter(0x1p24, 0.0), 4.9e-324, -2.2250738585072014e-308, 1e308, -1e308,
                           inf, -inf, nan, -nan, 123456.75, -98765.25};
  uint64_t bits = 0x7FF0000000000001;  // a signalling payload
  double s;
  std::memcpy(&s, &bits, sizeof s);
  v.push_back(s);
  return v;
}

uint64_t Bits(double x) {
  uint64_t b;
  std::memcpy(&b, &x, sizeof b);
  return b;
}

double Voie(w::TDeux v, int k) { return k ? wasm_f64x2_extract_lane(v, 1) : wasm_f64x2_extract_lane(v, 0); }

// The same double, or NaN on both sides (a NaN's payload may differ, and
// none is stored).
void MemeDouble(double attendu, double obtenu, const char* quoi, double a, double b) {
  if (std::isnan(attendu)) {
    EXPECT_TRUE(std::isnan(obtenu)) << quoi << " " << a << " " << b;
  } else {
    EXPECT_EQ(Bits(attendu), Bits(obtenu)) << quoi << " " << a << " " << b << ": " << attendu << " / " << obtenu;
  }
}

struct TEntiers {
  int32_t X, Y;
};

TEST(DeuxVoiesSimd128, EachOperationEqualsThePortableFormLaneByLane) {
  const std::vector<double> bords = Bords();
  for (double a0 : bords)
    for (double b0 : bords) {
      // Lane 1 takes the pair the other way round, so each lane sees each case.
      const double a1 = b0, b1 = a0;
      const p::TDeux pa = p::Paire(a0, a1), pb = p::Paire(b0, b1);
      const w::TDeux wa = w::Paire(a0, a1), wb = w::Paire(b0, b1);
      for (int k = 0; k < 2; ++k) {
        MemeDouble(p::Plus(pa, pb).v[k], Voie(w::Plus(wa, wb), k), "Plus", a0, b0);
        MemeDouble(p::Moins(pa, pb).v[k], Voie(w::Moins(wa, wb), k), "Moins", a0, b0);
        MemeDouble(p::Fois(pa, pb).v[k], Voie(w::Fois(wa, wb), k), "Fois", a0, b0);
        MemeDouble(p::Abs(pa).v[k], Voie(w::Abs(wa), k), "Abs", a0, b0);
        MemeDouble(p::Tous(a0).v[k], Voie(w::Tous(a0), k), "Tous", a0, b0);
        // A choice by a comparison's mask: the very lane chosen.
        MemeDouble(p::Choisir(p::Inferieur(pa, pb), pa, pb).v[k], Voie(w::Choisir(w::Inferieur(wa, wb), wa, wb), k),
                   "Choisir", a0, b0);
      }
      EXPECT_EQ(p::Masque(p::Inferieur(pa, pb)), w::Masque(w::Inferieur(wa, wb))) << a0 << " < " << b0;
      EXPECT_EQ(p::Masque(p::InferieurOuEgal(pa, pb)), w::Masque(w::InferieurOuEgal(wa, wb))) << a0 << " <= " << b0;
      EXPECT_EQ(p::Masque(p::Et(p::Inferieur(pa, pb), p::InferieurOuEgal(pb, pa))),
                w::Masque(w::Et(w::Inferieur(wa, wb), w::InferieurOuEgal(wb, wa))))
          << a0 << " " << b0;
      EXPECT_EQ(p::Masque(p::Et(p::InferieurOuEgal(pa, pb), p::InferieurOuEgal(pb, pa))),
                w::Masque(w::Et(w::InferieurOuEgal(wa, wb), w::InferieurOuEgal(wb, wa))))
          << a0 << " " << b0;
    }
}

// The cuts to int32: INT32_MIN for every lane out of +-2^31 or NaN, as SSE2
// gives, where WebAssembly's own cut saturates; one lane or two stored, and
// nothing past them.
TEST(DeuxVoiesSimd128, CutsToInt32AsThePortableFormOneOrTwoLanes) {
  constexpr int32_t kTemoin = 0x5A5A5A5A;
  const std::vector<double> bords = Bords();
  for (double x0 : bords)
    for (double y0 : bords) {
      const double x1 = y0, y1 = -x0;
      for (bool deux : {true, false}) {
        TEntiers pe[3], we[3];
        for (TEntiers* e : {pe, we})
          for (int i = 0; i < 3; ++i) e[i] = {kTemoin, kTemoin};
        p::RangerEntiers(p::Paire(x0, x1), p::Paire(y0, y1), deux, pe);
        w::RangerEntiers(w::Paire(x0, x1), w::Paire(y0, y1), deux, we);
        for (int i = 0; i < 3; ++i) {
          EXPECT_EQ(pe[i].X, we[i].X) << i << " " << deux << " (" << x0 << ", " << x1 << ")";
          EXPECT_EQ(pe[i].Y, we[i].Y) << i << " " << deux << " (" << y0 << ", " << y1 << ")";
        }
        int32_t pv[3] = {kTemoin, kTemoin, kTemoin}, wv[3] = {kTemoin, kTemoin, kTemoin};
        p::RangerEntiers(p::Paire(x0, y0), deux, pv);
        w::RangerEntiers(w::Paire(x0, y0), deux, wv);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(pv[i], wv[i]) << i << " " << deux << " (" << x0 << ", " << y0 << ")";
      }
    }
  // What the portable form gives, written out, for the bounds themselves.
  int32_t v[2];
  w::RangerEntiers(w::Paire(0x1p31 - 0.5, -0x1p31 - 0.5), true, v);
  EXPECT_EQ(v[0], INT32_MAX);
  EXPECT_EQ(v[1], INT32_MIN);
  w::RangerEntiers(w::Paire(0x1p31, std::numeric_limits<double>::quiet_NaN()), true, v);
  EXPECT_EQ(v[0], INT32_MIN);
  EXPECT_EQ(v[1], INT32_MIN);
}

}  // namespace
