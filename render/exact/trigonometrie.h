// SPDX-License-Identifier: MIT
// Sine and cosine in extended precision as the view and the light take them.
#pragma once

#include <cmath>

// The processor's sine and cosine give 0 outside their argument range
// (|x| >= 2^63); within it these are the library's extended-precision ones.
inline long double CosEtendu(long double x) {
  return std::fabs(x) < 0x1p63L ? std::cos(x) : 0.0L;
}
inline long double SinEtendu(long double x) {
  return std::fabs(x) < 0x1p63L ? std::sin(x) : 0.0L;
}

// The decimal approximation of pi every angle is turned into radians with.
inline constexpr long double kPiDecimal = 3.1415926L;
