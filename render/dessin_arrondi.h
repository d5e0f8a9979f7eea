// The roundings of the pass and the renderers: screen coordinates and the mesh step.
#pragma once

#include <cmath>
#include <cstdint>

#include "render/vue.h"

// R(x) for a screen coordinate, kept whole rather than cut to 16 bits and
// held within +-LimiteEcran: far outside the picture stays far outside, and
// differences and squares of such values cannot overflow.
inline int32_t ArrondiEcran(long double x) {
  if (!(x < static_cast<long double>(LimiteEcran))) return x != x ? 0 : LimiteEcran;
  if (!(x > -static_cast<long double>(LimiteEcran))) return -LimiteEcran;
  return static_cast<int32_t>(std::llrintl(x));
}

// s = R(taille / 2^g), 2^g exact, the low 16 bits of the rounded value.
// With g in 1..NbIterations this is a power of two from 1 to taille / 2; a
// quotient too large for a whole number (g far below 0) has low bits 0.
inline int16_t Maille(int16_t taille, int16_t g) {
  const long double q = static_cast<long double>(taille) / std::ldexp(1.0L, g);
  if (!(std::fabs(q) < 0x1p62L)) return 0;
  return static_cast<int16_t>(std::llrintl(q));
}
