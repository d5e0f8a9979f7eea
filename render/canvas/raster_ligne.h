// SPDX-License-Identifier: MIT
// Segments of one-pixel lines, with the exact pixel rule and clipping.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "render/canvas/raster_cible.h"

// The segment from a to b, n = max(|dx|, |dy|), covers the n pixels
//   t = 0 .. n-1:  (a.x + R(t * dx / n), a.y + R(t * dy / n))
// where R rounds halves towards +infinity (floor(v + 1/2)). b itself is left
// out; a zero-length segment draws nothing. Because the tie rule depends only
// on the point of the line, not on its direction, a segment covers the same
// pixels either way round apart from the end left out.

// Walks `compte` pixels from index `idx`: one step `majeur` each time, and one
// step `mineur` whenever the error `e` (kept in [0, deuxN)) passes deuxN.
inline void ParcourirLigne(TColor* pixels, int64_t idx, int64_t compte, int64_t majeur,
                           int64_t mineur, int64_t e, int64_t deuxN, int64_t deuxM,
                           TColor couleur) {
  for (int64_t t = 0; t < compte; ++t) {
    pixels[idx] = couleur;
    idx += majeur;
    e += deuxM;
    if (e >= deuxN) {
      e -= deuxN;
      idx += mineur;
    }
  }
}

// Offsets R(t * d / n) of pixels t = 1 .. 6 of segments with n <= 7, for
// d = -7 .. 7; a pixel t >= n gets offset 0, so that storing it again at the
// start costs nothing and needs no branch.
inline constexpr int kCourt = 7;
struct TDecalagesCourts {
  int8_t v[kCourt + 1][kCourt - 1][2 * kCourt + 1];
  constexpr TDecalagesCourts() : v{} {
    for (int n = 1; n <= kCourt; ++n) {
      for (int t = 1; t < n; ++t) {
        for (int d = -n; d <= n; ++d) {
          const int num = 2 * t * d + n;  // floor(num / 2n), num may be negative
          const int den = 2 * n;
          v[n][t - 1][d + kCourt] =
              static_cast<int8_t>(num >= 0 ? num / den : -((-num + den - 1) / den));
        }
      }
    }
  }
};
inline constexpr TDecalagesCourts kDecalagesCourts{};

// Pixels t = 0 .. T-1 of a segment with n <= T, stored without a branch.
template <int T>
inline void TracerCourte(TColor* debut, int64_t l, int32_t n, int32_t dx, int32_t dy,
                         TColor couleur) {
  const auto& d = kDecalagesCourts.v[n];
  debut[0] = couleur;
  for (int t = 1; t < T; ++t) debut[d[t - 1][dy + kCourt] * l + d[t - 1][dx + kCourt]] = couleur;
}

// GCC puts the segment inside its callers by itself; clang, for
// WebAssembly, calls it, and a triangle's three outline calls then cost
// 5-10 % of a pass in the browser. Forced there only, so that the native
// code stays as GCC lays it out.
#if defined(__wasm__)
#define QUELVAN_LIGNE_EN_PLACE [[gnu::always_inline]]
#else
#define QUELVAN_LIGNE_EN_PLACE
#endif

// The segment a -> b when both ends lie inside the bitmap, so no pixel needs a
// bounds check. Does not widen the changed area.
QUELVAN_LIGNE_EN_PLACE inline void TracerLigneInterieure(const TRasterCible& c, int32_t x0, int32_t y0,
                                                         int32_t x1, int32_t y1, TColor couleur) {
  const int32_t dx = x1 - x0;
  const int32_t dy = y1 - y0;
  const int32_t ax = std::abs(dx);
  const int32_t ay = std::abs(dy);
  const int64_t l = c.largeur;
  const int32_t n = ax > ay ? ax : ay;
  // Short segments, the common ones, go by the table: a walk would branch at
  // random on its steps and on its end.
  if (n <= 3) {
    if (n > 0) TracerCourte<3>(c.pixels + y0 * l + x0, l, n, dx, dy, couleur);
    return;
  }
  if (n <= kCourt) {
    TracerCourte<kCourt>(c.pixels + y0 * l + x0, l, n, dx, dy, couleur);
    return;
  }
  const int64_t pasX = dx < 0 ? -1 : 1;
  const int64_t pasY = dy < 0 ? -l : l;
  // The error is kept so that one test serves both signs of the minor step:
  // a negative step starts one lower, which turns floor into the same tie rule.
  if (ax >= ay) {
    ParcourirLigne(c.pixels, y0 * l + x0, ax, pasX, pasY, ax - (dy < 0 ? 1 : 0),
                   2 * int64_t{ax}, 2 * int64_t{ay}, couleur);
  } else {
    ParcourirLigne(c.pixels, y0 * l + x0, ay, pasY, pasX, ay - (dx < 0 ? 1 : 0),
                   2 * int64_t{ay}, 2 * int64_t{ax}, couleur);
  }
}

// The segment a -> b when it is short (then true), pixel by pixel with a
// bounds check each: the edges of triangles across a band's first or last
// row, where exact clipping would cost more than the few pixels.
inline bool TracerCourteDecoupee(const TRasterCible& c, TPoint a, TPoint b, TColor couleur) {
  const int64_t dx = int64_t{b.x} - a.x;
  const int64_t dy = int64_t{b.y} - a.y;
  const int64_t n = std::max(dx < 0 ? -dx : dx, dy < 0 ? -dy : dy);
  if (n > kCourt) return false;
  const auto& d = kDecalagesCourts.v[n];
  int64_t xMin = INT64_MAX, yMin = INT64_MAX, xMax = INT64_MIN, yMax = INT64_MIN;
  for (int64_t t = 0; t < n; ++t) {
    const int64_t x = a.x + (t ? d[t - 1][dx + kCourt] : 0);
    const int64_t y = a.y + (t ? d[t - 1][dy + kCourt] : 0);
    if (!c.Contient(x, y)) continue;
    c.At(static_cast<int32_t>(x), static_cast<int32_t>(y)) = couleur;
    xMin = std::min(xMin, x);
    xMax = std::max(xMax, x);
    yMin = std::min(yMin, y);
    yMax = std::max(yMax, y);
  }
  if (xMin <= xMax) c.ElargirBornes(xMin, yMin, xMax, yMax);
  return true;
}

// The segment a -> b when an end lies outside the bitmap.
void TracerLigneDecoupee(const TRasterCible& c, TPoint a, TPoint b, TColor couleur);

// The segment a -> b anywhere in int32, clipped; the time spent is that of its
// visible pixels. Widens the changed area by what it draws.
inline void TracerLigne(const TRasterCible& c, TPoint a, TPoint b, TColor couleur) {
  if (c.Contient(a.x, a.y) & c.Contient(b.x, b.y)) {
    TracerLigneInterieure(c, a.x, a.y, b.x, b.y, couleur);
    // The box of both ends, which lies inside: no clipping needed.
    c.Elargir(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x) + 1,
              std::max(a.y, b.y) + 1);
  } else if (!((a.x < 0 && b.x < 0) || (a.y < 0 && b.y < 0) || (a.x >= c.largeur && b.x >= c.largeur) ||
               (a.y >= c.hauteur && b.y >= c.hauteur))) {
    // Both ends beyond one side of the bitmap: nothing is visible, which is
    // most of a draft picture wider than the image; no need for exact clipping.
    if (!TracerCourteDecoupee(c, a, b, couleur)) TracerLigneDecoupee(c, a, b, couleur);
  }
}
