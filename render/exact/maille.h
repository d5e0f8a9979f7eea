// SPDX-License-Identifier: MIT
// The mesh step: the distance between the grid lines a pass draws.
#pragma once

#include <cmath>
#include <cstdint>

// s = R(taille / 2^g), 2^g exact, the low 16 bits of the rounded value.
// With g in 1..NbIterations this is a power of two from 1 to taille / 2; a
// quotient too large for a whole number (g far below 0) has low bits 0.
inline int16_t Maille(int16_t taille, int16_t g) {
  const long double q = static_cast<long double>(taille) / std::ldexp(1.0L, g);
  if (!(std::fabs(q) < 0x1p62L)) return 0;
  return static_cast<int16_t>(std::llrintl(q));
}
