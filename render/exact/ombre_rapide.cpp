// SPDX-License-Identifier: MIT
// The facet shade from whole-number shading points, equal to Ombre bit for bit.
#include <cmath>
#include <cstdint>
#if defined(__SSE2__) && !defined(QUELVAN_PORTABLE)
#include <immintrin.h>
#endif

#include "render/exact/bit_cast.h"
#include "render/exact/lumiere.h"
#include "render/exact/marge_ombre.h"
#include "render/exact/ombre.h"
#include "terrain/arrondi.h"

// Why this equals the literal form:
// - Rows and columns times 10 and their differences stay below 2^24, so they
//   are exact in single precision; a height difference is a whole number
//   rounded once to single, which (float)int64 does.
// - The cross product's products and differences of such whole numbers stay
//   below 2^51: exact in 64-bit integers as in extended precision, so the
//   single rounding of the difference is (float)int64.
// - From the normal on, the shade is first worked out in double precision
//   and kept when it is clear of a half (see OmbreRapide); otherwise the
//   single-precision steps are followed exactly:
// - A product of two singles is exact in double. Rounding the sum p + s to
//   double and then to single gives the correctly rounded single unless the
//   double lands exactly on a midpoint between two singles, and so does the
//   extended route unless its own result is such a midpoint, which happens
//   only if the double is one too. Midpoints (and sums outside the normal
//   single range) take the extended route.
// - Square root and quotient of singles, correctly rounded in a format more
//   than twice as wide, are the correctly rounded single ones.
// - For |c| >= 2^-9, c is a multiple of 2^-32, so (c + 1) * 255 is exact in
//   double as in extended; for |c| < 2^-9 both round to 255.

namespace {

constexpr int32_t kLimitePlan = 1 << 19;     // |row|, |column|
constexpr int32_t kLimiteHauteur = 1 << 24;  // |height|

bool Dans(int32_t x, int32_t limite) {
  return static_cast<uint64_t>(static_cast<int64_t>(x) + limite) <= 2 * static_cast<uint64_t>(limite);
}

bool DansDomaine(const TPointOmbre& P) {
  return Dans(P.r, kLimitePlan) && Dans(P.c, kLimitePlan) && Dans(P.h, kLimiteHauteur);
}

TVecteur Vecteur(const TPointOmbre& P) {
  return {static_cast<float>(P.r), static_cast<float>(P.c), static_cast<float>(P.h)};
}

// The extended-precision step, for the rare sums the double cannot settle.
[[gnu::noinline, gnu::cold]] float CumulerEtendu(float s, float a, float b) {
  Etendu::CompterAppel();
  return (Etendu(a) * Etendu(b) + Etendu(s)).VersFloat();
}

// s := single rounding of (a * b + s), as ProduitScalaire's running sum.
inline float Cumuler(float s, float a, float b) {
  const double t = static_cast<double>(a) * b + s;
  const uint64_t bits = BitCast<uint64_t>(t);
  const uint64_t exposant = (bits >> 52) & 0x7FF;
  // Exponents 897..1150: the normal single range; the 29 bits below a
  // single's mantissa 1000...0 make a midpoint.
  const bool normal = exposant - 897 < 1151 - 897;
  if ((normal && (bits & 0x1FFFFFFF) != 0x10000000) || t == 0) [[likely]]
    return static_cast<float>(t);
  return CumulerEtendu(s, a, b);
}

}  // namespace

// OmbreExacte's sums: ProduitScalaire's steps, each mostly in double.
float ProduitScalaireRapide(const TVecteur& A, const TVecteur& B) {
  float s = 0.0f;
  s = Cumuler(s, A.X, B.X);
  s = Cumuler(s, A.Y, B.Y);
  s = Cumuler(s, A.Z, B.Z);
  return s;
}

namespace {

// The square root correctly rounded, without the library's errno path
// (the argument is a sum of squares).
inline float Racine(float x) {
#if defined(__SSE2__) && !defined(QUELVAN_PORTABLE)
  return _mm_cvtss_f32(_mm_sqrt_ss(_mm_set_ss(x)));
#else
  return std::sqrt(x);
#endif
}
inline double RacineDouble(double x) {
#if defined(__SSE2__) && !defined(QUELVAN_PORTABLE)
  return _mm_cvtsd_f64(_mm_sqrt_sd(_mm_setzero_pd(), _mm_set_sd(x)));
#else
  return std::sqrt(x);
#endif
}

inline uint8_t Entier8(double x) { return static_cast<uint8_t>(static_cast<int32_t>(ArrondiPair(x))); }

[[gnu::noinline, gnu::cold]] uint8_t OmbreLitterale(const TPointOmbre& A, const TPointOmbre& B,
                                                     const TPointOmbre& C) {
  return Ombre(Vecteur(A), Vecteur(B), Vecteur(C));
}

// The last steps in the literal way (single-precision sums, square root and
// quotient) for a normal N with whole-number components.
[[gnu::noinline]] uint8_t OmbreExacte(const TVecteur& N, const TPointOmbre& A, const TPointOmbre& B,
                                      const TPointOmbre& C) {
  const float s = ProduitScalaireRapide(N, Lumiere);
  const float nn = ProduitScalaireRapide(N, N);
  // A zero normal: the literal form raises the fault.
  if (nn == 0.0f) return OmbreLitterale(A, B, C);
  const float n = Racine(nn);
  const float c = -s / n;
  if (!(std::fabs(c) < 4.0f)) {
    Etendu::CompterAppel();
    return Teinte(CosinusOmbre(-Etendu(s), n));
  }
  const double t = (static_cast<double>(c) + 1.0) * 255.0;
  return Entier8(t);
}

// Heights from 2^23 to 2^24 and rows or columns up to 2^19: the height
// differences take their single rounding; beyond, the literal form.
[[gnu::noinline]] uint8_t OmbreEntiere(const TPointOmbre& A, const TPointOmbre& B, const TPointOmbre& C) {
  if (!DansDomaine(A) || !DansDomaine(B) || !DansDomaine(C)) return OmbreLitterale(A, B, C);
  const int64_t ux = 10 * (static_cast<int64_t>(B.r) - A.r);
  const int64_t uy = 10 * (static_cast<int64_t>(B.c) - A.c);
  const int64_t uz = static_cast<int64_t>(static_cast<float>(static_cast<int64_t>(B.h) - A.h));
  const int64_t vx = 10 * (static_cast<int64_t>(C.r) - A.r);
  const int64_t vy = 10 * (static_cast<int64_t>(C.c) - A.c);
  const int64_t vz = static_cast<int64_t>(static_cast<float>(static_cast<int64_t>(C.h) - A.h));
  const TVecteur N{static_cast<float>(uy * vz - uz * vy), static_cast<float>(uz * vx - ux * vz),
                   static_cast<float>(ux * vy - uy * vx)};
  return OmbreExacte(N, A, B, C);
}

}  // namespace

uint8_t OmbreRapide(const TPointOmbre& A, const TPointOmbre& B, const TPointOmbre& C) {
  // The usual case: |r|, |c| < 2^19 and |h| < 2^23, where no coordinate
  // and no difference before the normal needs rounding. (x + 2^k) mod 2^32
  // is below 2^(k+1) exactly when -2^k <= x < 2^k.
  const uint32_t plan = (static_cast<uint32_t>(A.r) + (1u << 19)) | (static_cast<uint32_t>(A.c) + (1u << 19)) |
                        (static_cast<uint32_t>(B.r) + (1u << 19)) | (static_cast<uint32_t>(B.c) + (1u << 19)) |
                        (static_cast<uint32_t>(C.r) + (1u << 19)) | (static_cast<uint32_t>(C.c) + (1u << 19));
  const uint32_t haut = (static_cast<uint32_t>(A.h) + (1u << 23)) | (static_cast<uint32_t>(B.h) + (1u << 23)) |
                        (static_cast<uint32_t>(C.h) + (1u << 23));
  if ((plan >> 20) | (haut >> 24)) [[unlikely]]
    return OmbreEntiere(A, B, C);
  const int64_t ux = 10 * (static_cast<int64_t>(B.r) - A.r);
  const int64_t uy = 10 * (static_cast<int64_t>(B.c) - A.c);
  const int64_t uz = static_cast<int64_t>(B.h) - A.h;
  const int64_t vx = 10 * (static_cast<int64_t>(C.r) - A.r);
  const int64_t vy = 10 * (static_cast<int64_t>(C.c) - A.c);
  const int64_t vz = static_cast<int64_t>(C.h) - A.h;
  // The exact normal, below 2^49 in magnitude.
  const int64_t mx = uy * vz - uz * vy;
  const int64_t my = uz * vx - ux * vz;
  const int64_t mz = ux * vy - uy * vx;

  // The shade in double precision from the exact normal, kept when it lies
  // clear of a half by marges::MargeOmbre (the proof is there).
  const double nx = static_cast<double>(mx), ny = static_cast<double>(my), nz = static_cast<double>(mz);
  const double lx = Lumiere.X, ly = Lumiere.Y, lz = Lumiere.Z;
  const double l1 = std::fabs(lx) + std::fabs(ly) + std::fabs(lz);
  const double nn = nx * nx + ny * ny + nz * nz;
  if (nn > 0 && l1 < marges::kLumiereRapide) [[likely]] {
    const double r = (nx * lx + ny * ly + nz * lz) / RacineDouble(nn);
    const double t = (1.0 - r) * 255.0;
    double k;
    if (marges::TeinteSure(t, marges::MargeOmbre(l1, r), k)) [[likely]]
      return static_cast<uint8_t>(static_cast<int32_t>(k));
  }
  const TVecteur N{static_cast<float>(mx), static_cast<float>(my), static_cast<float>(mz)};
  return OmbreExacte(N, A, B, C);
}
