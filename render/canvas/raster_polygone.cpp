// SPDX-License-Identifier: MIT
// The general polygon, row by row with exact crossings; not the hot path.
#include "render/canvas/raster_polygone.h"

#include <algorithm>
#include <vector>

#include "render/canvas/raster_entier128.h"
#include "render/canvas/raster_ligne.h"

namespace {

// First pixel column x whose centre lies at or right of the edge a-b on the
// row whose doubled centre ordinate is y2 (odd). The edge crosses that row.
int64_t DebutCroisement(TPoint a, TPoint b, int64_t y2) {
  // Crossing abscissa xc = ax + (y2/2 - ay) * dx / dy; wanted: ceil(xc - 1/2).
  const TEntier128 dx = TEntier128{b.x} - a.x;
  const TEntier128 dy = TEntier128{b.y} - a.y;
  const TEntier128 num = 2 * TEntier128{a.x} * dy + (y2 - 2 * TEntier128{a.y}) * dx - dy;
  const TEntier128 x = DivisionPlafond(num, 2 * dy);
  // Clamped to int64 range; the caller clamps to the bitmap anyway.
  return static_cast<int64_t>(std::clamp<TEntier128>(x, INT64_MIN / 2, INT64_MAX / 2));
}

}  // namespace

void RemplirPolygone(const TRasterCible& c, const TPoint* p, int n, TColor couleur) {
  if (n < 3) return;
  int64_t xMin = p[0].x, xMax = p[0].x, yMin = p[0].y, yMax = p[0].y;
  for (int i = 1; i < n; ++i) {
    xMin = std::min<int64_t>(xMin, p[i].x);
    xMax = std::max<int64_t>(xMax, p[i].x);
    yMin = std::min<int64_t>(yMin, p[i].y);
    yMax = std::max<int64_t>(yMax, p[i].y);
  }
  // Centres strictly inside the bounding box: x in [xMin, xMax), y likewise.
  const int64_t x0 = std::max<int64_t>(xMin, 0);
  const int64_t x1 = std::min<int64_t>(xMax, c.largeur);
  const int64_t y0 = std::max<int64_t>(yMin, 0);
  const int64_t y1 = std::min<int64_t>(yMax, c.hauteur);
  if (x0 >= x1 || y0 >= y1) return;

  constexpr int kPile = 32;
  int64_t pile[kPile];
  std::vector<int64_t> tas;
  int64_t* debuts = pile;
  if (n > kPile) {
    tas.resize(static_cast<size_t>(n));
    debuts = tas.data();
  }
  bool rempli = false;
  for (int64_t y = y0; y < y1; ++y) {
    const int64_t y2 = 2 * y + 1;
    int k = 0;
    for (int i = 0; i < n; ++i) {
      const TPoint a = p[i];
      const TPoint b = p[i + 1 < n ? i + 1 : 0];
      if ((2 * int64_t{a.y} < y2) != (2 * int64_t{b.y} < y2)) {
        debuts[k++] = std::clamp(DebutCroisement(a, b, y2), x0, x1);
      }
    }
    // A closed outline crosses a row between vertices an even number of times.
    std::sort(debuts, debuts + k);
    TColor* ligne = c.pixels + y * c.largeur;
    for (int j = 0; j + 1 < k; j += 2) {
      if (debuts[j] < debuts[j + 1]) {
        std::fill(ligne + debuts[j], ligne + debuts[j + 1], couleur);
        rempli = true;
      }
    }
  }
  if (rempli) c.ElargirBornes(x0, y0, x1 - 1, y1 - 1);
}

void TracerContour(const TRasterCible& c, const TPoint* p, int n, TColor couleur) {
  for (int i = 0; i < n; ++i) {
    TracerLigne(c, p[i], p[i + 1 < n ? i + 1 : 0], couleur);
    if (c.Contient(p[i].x, p[i].y)) {
      c.At(p[i].x, p[i].y) = couleur;
      c.ElargirBornes(p[i].x, p[i].y, p[i].x, p[i].y);
    }
  }
}
