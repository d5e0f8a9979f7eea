// SPDX-License-Identifier: MIT
// OmbreRapide and ProduitScalaireRapide against the literal forms, over random and edge inputs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "render/exact/bit_cast.h"
#include "render/exact/lumiere.h"
#include "render/exact/vecteur.h"
#include "render/exact/ombre.h"

namespace {

TVecteur Vecteur(const TPointOmbre& P) {
  return {static_cast<float>(P.r), static_cast<float>(P.c), static_cast<float>(P.h)};
}

// Every light a pass can compute: light azimuths -360..360 turned by 270
// give -90..359, elevations -90..90; then the two lights of the examples.
std::vector<TVecteur> Lumieres() {
  std::vector<TVecteur> l;
  for (int a = -360; a <= 0; ++a) {  // a + 270 covers -90..270 ...
    for (int e = -90; e <= 90; ++e) {
      CalculerLumiere(static_cast<int16_t>(a), static_cast<int16_t>(e));
      l.push_back(Lumiere);
    }
  }
  for (int a = 91; a <= 180; ++a) {  // ... and a + 270 = 361..450 gives 1..90 again
    for (int e = -90; e <= 90; e += 10) {
      CalculerLumiere(static_cast<int16_t>(a), static_cast<int16_t>(e));
      l.push_back(Lumiere);
    }
  }
  for (int a = 1; a <= 90; ++a) {  // 271..359
    for (int e = -90; e <= 90; ++e) {
      CalculerLumiere(static_cast<int16_t>(a), static_cast<int16_t>(e));
      l.push_back(Lumiere);
    }
  }
  l.push_back({0, 0.8f, 0.6f});
  l.push_back({0, 0, 1});
  l.push_back({0, 0, 0.5f});
  return l;
}

class OmbreRapideContreLitterale : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { lumieres_ = new std::vector<TVecteur>(Lumieres()); }
  static void TearDownTestSuite() {
    delete lumieres_;
    lumieres_ = nullptr;
  }
  void TearDown() override { Lumiere = {}; }

  void TirerLumiere() { Lumiere = (*lumieres_)[alea_() % lumieres_->size()]; }

  // False for three points on one line, which both forms refuse.
  static bool Facette(const TPointOmbre& A, const TPointOmbre& B, const TPointOmbre& C) {
    const int64_t ux = B.r - A.r, uy = B.c - A.c, vx = C.r - A.r, vy = C.c - A.c;
    const int64_t uz = B.h - A.h, vz = C.h - A.h;
    return uy * vz - uz * vy != 0 || uz * vx - ux * vz != 0 || ux * vy - uy * vx != 0;
  }

  void Comparer(const TPointOmbre& A, const TPointOmbre& B, const TPointOmbre& C) {
    if (!Facette(A, B, C)) return;
    ++cas_;
    const uint8_t attendu = Ombre(Vecteur(A), Vecteur(B), Vecteur(C));
    const uint8_t obtenu = OmbreRapide(A, B, C);
    if (attendu != obtenu && ++ecarts_ <= 10) {
      ADD_FAILURE() << "(" << A.r << "," << A.c << "," << A.h << ") (" << B.r << "," << B.c << "," << B.h
                    << ") (" << C.r << "," << C.c << "," << C.h << ") lumiere (" << Lumiere.X << ","
                    << Lumiere.Y << "," << Lumiere.Z << "): " << int(attendu) << " != " << int(obtenu);
    }
  }

  // The two triangles of the cell (I, J) of step S and direction D, in the
  // orders the renderers shade them: (P1, P2, P4) and (P1, P4, P3).
  void Cellule(int I, int J, int S, int D, int32_t h1, int32_t h2, int32_t h3, int32_t h4) {
    const TPointOmbre P1{J - S, I - D, h1}, P2{J, I - D, h2}, P3{J - S, I, h3}, P4{J, I, h4};
    Comparer(P1, P2, P4);
    Comparer(P1, P4, P3);
  }

  int32_t Entre(int32_t min, int32_t max) { return std::uniform_int_distribution<int32_t>(min, max)(alea_); }

  static std::vector<TVecteur>* lumieres_;
  std::mt19937_64 alea_{20261218};
  long cas_ = 0;
  long ecarts_ = 0;
};

std::vector<TVecteur>* OmbreRapideContreLitterale::lumieres_ = nullptr;

}  // namespace

TEST_F(OmbreRapideContreLitterale, CellsOfTheTraversal) {
  // Landscape-like cells: every step from 1 to 256 and both directions,
  // heights near one another (smooth ground), anywhere in +-60000, flat,
  // or at the extremes.
  const int n = 1500000;
  for (int i = 0; i < n; ++i) {
    TirerLumiere();
    const int S = (i % 4 == 0) ? Entre(1, 256) : 1 << Entre(0, 8);
    const int D = (i & 1) ? S : -S;
    const int I = Entre(0, 512), J = Entre(0, 512);
    int32_t h[4];
    switch (i % 5) {
      case 0:
      case 1: {
        const int32_t base = Entre(-60000, 60000), pente = Entre(0, 200) * S;
        for (int32_t& x : h) x = std::clamp(base + Entre(-pente, pente), -60000, 60000);
        break;
      }
      case 2:
        for (int32_t& x : h) x = Entre(-60000, 60000);
        break;
      case 3: {
        const int32_t base = Entre(-60000, 60000);
        for (int32_t& x : h) x = base + Entre(-1, 1) * Entre(0, 1);
        break;
      }
      default:
        for (int32_t& x : h) x = Entre(0, 2) == 0 ? 0 : (Entre(0, 1) ? 60000 : -60000);
        break;
    }
    Cellule(I, J, S, D, h[0], h[1], h[2], h[3]);
  }
  EXPECT_EQ(ecarts_, 0) << "of " << cas_;
  RecordProperty("cas", std::to_string(cas_));
}

TEST_F(OmbreRapideContreLitterale, AnyFacets) {
  // Any three points, heights up to +-60000 or up to the 2^24 that the
  // renderers hand over as whole numbers; rows and columns up to +-2^19
  // and, past them, the literal form's own path.
  const int n = 1200000;
  for (int i = 0; i < n; ++i) {
    TirerLumiere();
    const int32_t plan = (i % 8 == 0) ? (1 << 19) : (i % 8 == 1 ? (1 << 20) : 512);
    const int32_t haut = (i % 3 == 0) ? (1 << 24) : (i % 3 == 1 ? 60000 : (1 << 25));
    TPointOmbre p[3];
    for (TPointOmbre& x : p) x = {Entre(-plan, plan), Entre(-plan, plan), Entre(-haut, haut)};
    Comparer(p[0], p[1], p[2]);
  }
  EXPECT_EQ(ecarts_, 0) << "of " << cas_;
  RecordProperty("cas", std::to_string(cas_));
}

TEST_F(OmbreRapideContreLitterale, FacetsOnTheBounds) {
  // Every combination of bounds and their neighbours for one corner's
  // coordinates against fixed others: the single-precision roundings of
  // differences beyond 2^24 and the domain's edges.
  const int32_t valeurs[] = {0, 1, -1, 59999, 60000, -60000, (1 << 24) - 1, 1 << 24, -(1 << 24), (1 << 24) + 1,
                             (1 << 19), (1 << 19) + 1, -(1 << 19) - 1, 16777215, 8388607, 8388609};
  for (const TVecteur& l : *lumieres_) {
    if (alea_() % 64 != 0) continue;
    Lumiere = l;
    for (int32_t r : valeurs)
      for (int32_t h : valeurs) {
        Comparer({0, 0, 0}, {r, 1, h}, {1, 0, -h});
        Comparer({r, 0, h}, {1, 1, -h}, {0, 1, 0});
        Comparer({0, 512, h}, {1, 512, -h}, {0, 511, h / 2});
      }
  }
  EXPECT_EQ(ecarts_, 0) << "of " << cas_;
  RecordProperty("cas", std::to_string(cas_));
}

TEST(ProduitScalaireRapide, EqualsTheLiteralEvenOnAMidpoint) {
  // 10 * 3355445 / 2^22 is exactly halfway between two singles; a tiny
  // term before it moves the exact sum off the midpoint but not its
  // extended-precision rounding, which then goes to even: the literal sum
  // differs from the correctly rounded one, and the fast one must follow it.
  const TVecteur N{1, 10, 0};
  const TVecteur L{0x1p-70f, 3355445 * 0x1p-22f, 0};
  const float litteral = ProduitScalaire(N, L);
  EXPECT_EQ(litteral, 8388612 * 0x1p-20f);  // the midpoint gone to even, not up to 8388613 * 2^-20
  EXPECT_EQ(ProduitScalaireRapide(N, L), litteral);

  // Random whole-number normals against random singles, tiny and subnormal
  // terms included.
  std::mt19937_64 alea(7);
  auto composante = [&](int k) -> float {
    switch (k % 4) {
      case 0: return static_cast<float>(static_cast<int64_t>(alea() % (1ull << 40)) - (1ll << 39));
      case 1: return std::ldexp(static_cast<float>(alea() % (1 << 24)), -static_cast<int>(alea() % 160));
      case 2: return static_cast<float>(static_cast<int64_t>(alea() % 2001) - 1000);
      default: return BitCast<float>(static_cast<uint32_t>(alea()) & 0xBFFFFFFFu);  // |x| < 2
    }
  };
  long ecarts = 0;
  for (int i = 0; i < 1000000; ++i) {
    const TVecteur A{composante(i), composante(i >> 2), composante(i >> 4)};
    const TVecteur B{composante(i + 1), composante(i + 3), composante(i >> 6)};
    const float attendu = ProduitScalaire(A, B);
    const float obtenu = ProduitScalaireRapide(A, B);
    if (BitCast<uint32_t>(attendu) != BitCast<uint32_t>(obtenu) && ++ecarts <= 10)
      ADD_FAILURE() << A.X << " " << A.Y << " " << A.Z << " . " << B.X << " " << B.Y << " " << B.Z;
  }
  EXPECT_EQ(ecarts, 0);
}

TEST(OmbreRapide, ExamplesAndMidpointsOfTheShade) {
  struct Cas {
    TVecteur lumiere;
    TPointOmbre a, b, c;
    int ombre;
  } cas[] = {
      {{0, 0.8f, 0.6f}, {0, 0, 0}, {1, 0, 0}, {1, 1, 0}, 102},
      {{0, 0.8f, 0.6f}, {0, 0, 0}, {1, 0, 0}, {1, -1, 0}, 152},
      {{0, 0, 1}, {0, 0, 0}, {1, 0, 10}, {1, 1, 10}, 75},
      {{0, 0, 1}, {0, 0, 0}, {1, 0, 0}, {1, 1, 0}, 0},
      {{0, 0, 0.5f}, {0, 0, 0}, {1, 0, 0}, {1, -1, 0}, 126},  // 382.5 to even
      {{0, 0, 0.5f}, {0, 0, 0}, {1, 0, 0}, {1, 1, 0}, 128},   // 127.5 to even
      {{0, 0, 8}, {0, 0, 0}, {1, 0, 0}, {1, 1, 0}, 7},        // c = -8: -1785 keeps its low 8 bits
  };
  for (const Cas& k : cas) {
    Lumiere = k.lumiere;
    EXPECT_EQ(OmbreRapide(k.a, k.b, k.c), k.ombre) << k.ombre;
  }
  Lumiere = {};
}
