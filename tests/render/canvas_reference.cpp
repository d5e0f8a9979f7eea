// SPDX-License-Identifier: MIT
// The canvas rules pixel by pixel, straight from their definitions.
#include "canvas_reference.h"

#include <algorithm>

namespace {

using Grand = __int128;

Grand Plancher(Grand a, Grand b) {
  Grand q = a / b;
  if (a % b != 0 && ((a < 0) != (b < 0))) --q;
  return q;
}

Grand Abs(Grand v) { return v < 0 ? -v : v; }

}  // namespace

bool SurLigne(TPoint a, TPoint b, int64_t x, int64_t y) {
  const Grand dx = Grand{b.x} - a.x;
  const Grand dy = Grand{b.y} - a.y;
  const Grand n = std::max(Abs(dx), Abs(dy));
  if (n == 0) return false;
  // t is fixed by the major axis, where t * d / n is a whole step of +-1.
  const bool xMajeur = Abs(dx) >= Abs(dy);
  const Grand du = xMajeur ? dx : dy;
  const Grand dv = xMajeur ? dy : dx;
  const Grand u = xMajeur ? Grand{x} - a.x : Grand{y} - a.y;
  const Grand v = xMajeur ? Grand{y} - a.y : Grand{x} - a.x;
  const Grand t = du > 0 ? u : -u;
  if (t < 0 || t >= n) return false;
  // R(t dv / n), halves towards +infinity: floor((2 t dv + n) / 2n).
  return v == Plancher(2 * t * dv + n, 2 * n);
}

bool CentreDedans(const TPoint* p, int n, int64_t x, int64_t y) {
  const Grand cx = 2 * Grand{x} + 1;  // doubled centre
  const Grand cy = 2 * Grand{y} + 1;
  int croisements = 0;
  for (int i = 0; i < n; ++i) {
    TPoint a = p[i];
    TPoint b = p[(i + 1) % n];
    if (a.y > b.y) std::swap(a, b);
    const Grand ay = 2 * Grand{a.y}, by = 2 * Grand{b.y};
    if (!(ay < cy && cy < by)) continue;
    // With a above b, the centre lies right of (or on) the edge when the cross
    // product of (b - a) and (centre - a) is not positive.
    const Grand ax = 2 * Grand{a.x}, bx = 2 * Grand{b.x};
    const Grand produit = (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
    if (produit <= 0) ++croisements;
  }
  return croisements % 2 == 1;
}

void ImageReference::RemplirRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, TColor brosse) {
  for (int y = 0; y < hauteur; ++y) {
    for (int x = 0; x < largeur; ++x) {
      if (x >= std::min(x1, x2) && x < std::max(x1, x2) && y >= std::min(y1, y2) &&
          y < std::max(y1, y2)) {
        At(x, y) = brosse;
      }
    }
  }
}

void ImageReference::Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2, TColor plume,
                               TColor brosse) {
  const int64_t gauche = std::min(x1, x2), droite = std::max(x1, x2);
  const int64_t haut = std::min(y1, y2), bas = std::max(y1, y2);
  for (int y = 0; y < hauteur; ++y) {
    for (int x = 0; x < largeur; ++x) {
      if (x < gauche || x >= droite || y < haut || y >= bas) continue;
      const bool bord = x == gauche || x == droite - 1 || y == haut || y == bas - 1;
      At(x, y) = bord ? plume : brosse;
    }
  }
}

void ImageReference::Ligne(TPoint a, TPoint b, TColor plume) {
  for (int y = 0; y < hauteur; ++y) {
    for (int x = 0; x < largeur; ++x) {
      if (SurLigne(a, b, x, y)) At(x, y) = plume;
    }
  }
}

void ImageReference::RemplirPolygone(const TPoint* p, int n, TColor brosse) {
  for (int y = 0; y < hauteur; ++y) {
    for (int x = 0; x < largeur; ++x) {
      if (CentreDedans(p, n, x, y)) At(x, y) = brosse;
    }
  }
}

void ImageReference::Polygone(const TPoint* p, int n, TColor plume, TColor brosse) {
  RemplirPolygone(p, n, brosse);
  for (int y = 0; y < hauteur; ++y) {
    for (int x = 0; x < largeur; ++x) {
      for (int i = 0; i < n; ++i) {
        const TPoint a = p[i];
        if ((a.x == x && a.y == y) || SurLigne(a, p[(i + 1) % n], x, y)) At(x, y) = plume;
      }
    }
  }
}
