// The roundings of the pass and the renderers: screen coordinates and the mesh step.
#pragma once

#include <cfloat>
#include <cmath>
#include <cstdint>

#include "render/vue.h"

// R(x) of |x| < 2^62, halves to even, as a whole long double: adding 1.5 * 2^63
// leaves no fraction bit in the 64-bit mantissa, so the sum rounds x in the
// default rounding mode, and the difference is exact. The same as llrintl
// without the library call, on the hot paths of the renderers.
static_assert(LDBL_MANT_DIG == 64, "long double must be the 80-bit extended format");
inline long double ArrondiEntier(long double x) {
  constexpr long double decalage = 0x1.8p63L;
  const long double somme = x + decalage;
  return somme - decalage;
}

// The same in double precision for |x| < 2^51: quicker where x is single.
inline double ArrondiDouble(double x) {
  constexpr double decalage = 0x1.8p52;
  const double somme = x + decalage;
  return somme - decalage;
}

// R(x) for a screen coordinate, kept whole rather than cut to 16 bits and
// held within +-LimiteEcran: far outside the picture stays far outside, and
// differences and squares of such values cannot overflow.
inline int32_t ArrondiEcran(long double x) {
  if (!(x < static_cast<long double>(LimiteEcran))) return x != x ? 0 : LimiteEcran;
  if (!(x > -static_cast<long double>(LimiteEcran))) return -LimiteEcran;
  return static_cast<int32_t>(static_cast<double>(ArrondiEntier(x)));
}

// The same for a coordinate formed exactly in double precision.
inline int32_t ArrondiEcranDouble(double x) {
  if (!(x < static_cast<double>(LimiteEcran))) return x != x ? 0 : LimiteEcran;
  if (!(x > -static_cast<double>(LimiteEcran))) return -LimiteEcran;
  return static_cast<int32_t>(ArrondiDouble(x));
}

// s = R(taille / 2^g), 2^g exact, the low 16 bits of the rounded value.
// With g in 1..NbIterations this is a power of two from 1 to taille / 2; a
// quotient too large for a whole number (g far below 0) has low bits 0.
inline int16_t Maille(int16_t taille, int16_t g) {
  const long double q = static_cast<long double>(taille) / std::ldexp(1.0L, g);
  if (!(std::fabs(q) < 0x1p62L)) return 0;
  return static_cast<int16_t>(std::llrintl(q));
}
