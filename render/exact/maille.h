// SPDX-License-Identifier: MIT
// The mesh step: the distance between the grid lines a pass draws.
#pragma once

#include <cstdint>

// s = R(taille / 2^g), 2^g exact, the low 16 bits of the rounded value, as
// in extended precision, in whole numbers. With g in 1..NbIterations this is
// a power of two from 1 to taille / 2.
// - g >= 0: taille / 2^g is exact in extended precision (or below its range,
//   where it rounds to 0 as the whole-number form does), so the rounding is
//   that of the whole numbers, halves to even; |taille| <= 2^15 gives 0 for
//   g > 16.
// - g < 0: taille * 2^-g is exact; from -g = 16 its low 16 bits are 0, and so
//   is the result where the quotient passes 2^62 (or 2^g underflows to 0).
inline int16_t Maille(int16_t taille, int16_t g) {
  const int32_t t = taille;
  if (g < 0) return g <= -16 ? 0 : static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint32_t>(t) << -g));
  if (g > 16) return 0;
  const int32_t bas = t >> g;  // floor(t / 2^g)
  const int32_t reste = t - (bas << g);
  const int32_t moitie = g == 0 ? 1 : 1 << (g - 1);
  return static_cast<int16_t>(g > 0 && (reste > moitie || (reste == moitie && (bas & 1))) ? bas + 1 : bas);
}

// R(x / 2) of a whole number, its low 16 bits: x / 2 is exact, so the
// extended rounding is that of the whole numbers, halves to even.
inline int16_t MoitieArrondie(int32_t x) {
  const int32_t bas = x >> 1;  // floor(x / 2)
  return static_cast<int16_t>((x & 1) ? bas + (bas & 1) : bas);
}
