// SPDX-License-Identifier: MIT
// The whole square root of a 64-bit number, the same on every platform.
#pragma once

#include <cmath>
#include <cstdint>

// floor(sqrt(x)). The double's square root only gives a first guess (it is
// correctly rounded by IEEE 754, but x itself may be rounded on its way to a
// double); the two loops then move the guess to the one r with
// r^2 <= x < (r + 1)^2, so the answer is the exact floor whatever the guess,
// and never depends on the processor or its library. The guess is within 1
// of the answer for every x, so each loop turns at most twice.
inline uint64_t RacineEntiere(uint64_t x) {
  uint64_t r = static_cast<uint64_t>(std::sqrt(static_cast<double>(x)));
  if (r > 0xFFFFFFFFu) r = 0xFFFFFFFFu;  // (2^32)^2 does not fit: x < 2^64
  while (r * r > x) --r;
  while (r < 0xFFFFFFFFu && (r + 1) * (r + 1) <= x) ++r;
  return r;
}
