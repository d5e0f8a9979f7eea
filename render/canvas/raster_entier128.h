// SPDX-License-Identifier: MIT
// 128-bit whole numbers for the rare exact set-ups that overflow 64 bits.
#pragma once

#include <cstdint>

// Products of two int32 differences times a coordinate reach 2^65: this is the
// width that holds them exactly. Used once per primitive, never per pixel.
using TEntier128 = __int128;

inline TEntier128 DivisionPlancher(TEntier128 a, TEntier128 b) {
  TEntier128 q = a / b;
  if (a % b != 0 && ((a < 0) != (b < 0))) --q;
  return q;
}

inline TEntier128 DivisionPlafond(TEntier128 a, TEntier128 b) { return -DivisionPlancher(-a, b); }
