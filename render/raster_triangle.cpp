// Triangles by edge functions at pixel centres, in 64-bit integers.
#include "render/raster_triangle.h"

#include <algorithm>

#include "render/raster_ligne.h"
#include "render/raster_polygone.h"

namespace {

// Within +-2^29 every edge function below, in doubled coordinates, stays under
// 2^62: |dx|, |dy| < 2^30 times a doubled offset under 2^31, twice.
constexpr int64_t kPlageSure = int64_t{1} << 29;

inline bool DansPlageSure(TPoint q) {
  return static_cast<uint64_t>(int64_t{q.x} + kPlageSure) < static_cast<uint64_t>(2 * kPlageSure) &&
         static_cast<uint64_t>(int64_t{q.y} + kPlageSure) < static_cast<uint64_t>(2 * kPlageSure);
}

// Edge a -> b of a triangle turned so that its inside is where every edge
// function is positive. At the doubled centre (2x+1, 2y+1):
//   E = (bx - ax) * (2y + 1 - 2ay) - (by - ay) * (2x + 1 - 2ax).
// A left edge (by < ay) keeps the centres that lie exactly on it; the others
// lose them through the bias of -1, so "inside" is E + biais >= 0.
struct Arete {
  int64_t pasX;
  int64_t pasY;
  int64_t valeur;  // at the first pixel of the box, bias included

  Arete(TPoint a, TPoint b, int64_t x, int64_t y) {
    const int64_t dx = int64_t{b.x} - a.x;
    const int64_t dy = int64_t{b.y} - a.y;
    pasX = -2 * dy;
    pasY = 2 * dx;
    valeur = dx * (2 * y + 1 - 2 * int64_t{a.y}) - dy * (2 * x + 1 - 2 * int64_t{a.x}) -
             (dy < 0 ? 0 : 1);
  }
};

void RemplirBoite(const RasterCible& c, TPoint a, TPoint b, TPoint d, int32_t x0, int32_t y0,
                  int32_t x1, int32_t y1, TColor couleur) {
  const Arete e0(a, b, x0, y0);
  const Arete e1(b, d, x0, y0);
  const Arete e2(d, a, x0, y0);
  int64_t ligne0 = e0.valeur, ligne1 = e1.valeur, ligne2 = e2.valeur;
  TColor* ligne = c.pixels + int64_t{y0} * c.largeur;
  for (int32_t y = y0; y < y1; ++y) {
    int64_t w0 = ligne0, w1 = ligne1, w2 = ligne2;
    for (int32_t x = x0; x < x1; ++x) {
      if ((w0 | w1 | w2) >= 0) ligne[x] = couleur;
      w0 += e0.pasX;
      w1 += e1.pasX;
      w2 += e2.pasX;
    }
    ligne0 += e0.pasY;
    ligne1 += e1.pasY;
    ligne2 += e2.pasY;
    ligne += c.largeur;
  }
}

// The fill within the box [xMin, xMax] x [yMin, yMax] of the three points,
// which lie in the safe range; centres inside the box have x in [xMin, xMax).
void RemplirTriangleSur(const RasterCible& c, TPoint a, TPoint b, TPoint d, int32_t xMin,
                        int32_t yMin, int32_t xMax, int32_t yMax, TColor couleur) {
  const int64_t aire = (int64_t{b.x} - a.x) * (int64_t{d.y} - a.y) -
                       (int64_t{b.y} - a.y) * (int64_t{d.x} - a.x);
  if (aire == 0) return;
  if (aire < 0) std::swap(b, d);
  const int32_t x0 = std::max(xMin, 0);
  const int32_t y0 = std::max(yMin, 0);
  const int32_t x1 = std::min(xMax, c.largeur);
  const int32_t y1 = std::min(yMax, c.hauteur);
  if (x0 < x1 && y0 < y1) RemplirBoite(c, a, b, d, x0, y0, x1, y1, couleur);
}

struct Boite {
  int32_t xMin, yMin, xMax, yMax;
  explicit Boite(const TPoint* p)
      : xMin(std::min({p[0].x, p[1].x, p[2].x})),
        yMin(std::min({p[0].y, p[1].y, p[2].y})),
        xMax(std::max({p[0].x, p[1].x, p[2].x})),
        yMax(std::max({p[0].y, p[1].y, p[2].y})) {}
  bool Dehors(const RasterCible& c) const {
    return xMax < 0 || yMax < 0 || xMin >= c.largeur || yMin >= c.hauteur;
  }
};

// The outline, with unchecked segments when the box lies inside the bitmap.
void TracerContourTriangle(const RasterCible& c, const TPoint* p, const Boite& boite,
                           TColor plume) {
  if (boite.xMin >= 0 && boite.yMin >= 0 && boite.xMax < c.largeur && boite.yMax < c.hauteur) {
    TracerLigneInterieure(c, p[0].x, p[0].y, p[1].x, p[1].y, plume);
    TracerLigneInterieure(c, p[1].x, p[1].y, p[2].x, p[2].y, plume);
    TracerLigneInterieure(c, p[2].x, p[2].y, p[0].x, p[0].y, plume);
    // The edges start at every vertex; only three coinciding points need it.
    c.At(p[0].x, p[0].y) = plume;
    c.Elargir(boite.xMin, boite.yMin, boite.xMax + 1, boite.yMax + 1);
  } else {
    TracerContour(c, p, 3, plume);
  }
}

}  // namespace

void RemplirTriangle(const RasterCible& c, const TPoint* p, TColor couleur) {
  if (!DansPlageSure(p[0]) || !DansPlageSure(p[1]) || !DansPlageSure(p[2])) {
    RemplirPolygone(c, p, 3, couleur);
    return;
  }
  const Boite boite(p);
  if (boite.Dehors(c)) return;
  RemplirTriangleSur(c, p[0], p[1], p[2], boite.xMin, boite.yMin, boite.xMax, boite.yMax,
                     couleur);
  c.ElargirBornes(boite.xMin, boite.yMin, boite.xMax - 1, boite.yMax - 1);
}

void DessinerTriangle(const RasterCible& c, const TPoint* p, TColor brosse, TColor plume) {
  RemplirTriangle(c, p, brosse);
  TracerContourTriangle(c, p, Boite(p), plume);
}
