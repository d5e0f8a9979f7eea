// SPDX-License-Identifier: MIT
// Points and half-open rectangles of the pixel grid, and their union and intersection.
#pragma once

#include <algorithm>
#include <cstdint>

struct TPoint {
  int32_t x = 0;
  int32_t y = 0;
};

// Half-open: covers Left <= x < Right, Top <= y < Bottom.
struct TRect {
  int32_t Left = 0;
  int32_t Top = 0;
  int32_t Right = 0;
  int32_t Bottom = 0;
  bool Vide() const { return Right <= Left || Bottom <= Top; }
};

// The reversed box that any union absorbs: where bounds accumulate from nothing.
inline constexpr TRect kRectRien{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};

// The box around both; with kRectRien on one side, the other as it is.
inline TRect Union(const TRect& a, const TRect& b) {
  return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
          std::max(a.Bottom, b.Bottom)};
}

// What both cover (possibly empty: test Vide()).
inline TRect Intersection(const TRect& a, const TRect& b) {
  return {std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
          std::min(a.Bottom, b.Bottom)};
}
