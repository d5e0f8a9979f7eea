// SPDX-License-Identifier: MIT
// Triangles by edge functions at pixel centres, in 64-bit integers.
#include "render/canvas/raster_triangle.h"

#include <algorithm>
#include <cstring>

#include "render/canvas/raster_ligne.h"
#include "render/canvas/raster_minuscule.h"
#include "render/canvas/quatre_voies.h"
#include "render/canvas/raster_polygone.h"

namespace {

// Within +-2^29 every edge function below, in doubled coordinates, stays under
// 2^62: |dx|, |dy| < 2^30 times a doubled offset under 2^31, twice.
constexpr int64_t kPlageSure = int64_t{1} << 29;

inline bool DansPlageSure(const TPoint* p) {
  const auto dedans = [](int32_t v) {
    return static_cast<uint64_t>(int64_t{v} + kPlageSure) < static_cast<uint64_t>(2 * kPlageSure);
  };
  return dedans(p[0].x) & dedans(p[0].y) & dedans(p[1].x) & dedans(p[1].y) & dedans(p[2].x) &
         dedans(p[2].y);
}

struct TBoite {
  int32_t xMin, yMin, xMax, yMax;
  explicit TBoite(const TPoint* p)
      : xMin(std::min({p[0].x, p[1].x, p[2].x})),
        yMin(std::min({p[0].y, p[1].y, p[2].y})),
        xMax(std::max({p[0].x, p[1].x, p[2].x})),
        yMax(std::max({p[0].y, p[1].y, p[2].y})) {}
  bool Dehors(const TRasterCible& c) const {
    return xMax < 0 || yMax < 0 || xMin >= c.largeur || yMin >= c.hauteur;
  }
  bool Dedans(const TRasterCible& c) const {
    return xMin >= 0 && yMin >= 0 && xMax < c.largeur && yMax < c.hauteur;
  }
};

// Edge a -> b of a triangle turned so that its inside is where every edge
// function is positive. At the doubled centre (2x+1, 2y+1):
//   E = (bx - ax) * (2y + 1 - 2ay) - (by - ay) * (2x + 1 - 2ax).
// A left edge (by < ay) keeps the centres that lie exactly on it; the others
// lose them through the bias of -1, so "inside" is E + biais >= 0.
struct TArete {
  int64_t pasX;
  int64_t pasY;
  int64_t valeur;  // at the pixel (x, y) given, bias included

  TArete(TPoint a, TPoint b, int64_t x, int64_t y) {
    const int64_t dx = int64_t{b.x} - a.x;
    const int64_t dy = int64_t{b.y} - a.y;
    pasX = -2 * dy;
    pasY = 2 * dx;
    valeur = dx * (2 * y + 1 - 2 * int64_t{a.y}) - dy * (2 * x + 1 - 2 * int64_t{a.x}) -
             (dy < 0 ? 0 : 1);
  }
};

// All ones where the three edge values say "inside", else zero.
inline TColor Masque(int64_t w0, int64_t w1, int64_t w2) {
  return static_cast<TColor>(~((w0 | w1 | w2) >> 63));
}

// Stores without a branch: tiny triangles are inside or not at random.
inline void Poser(TColor& pixel, TColor couleur, TColor masque) {
  pixel = (pixel & ~masque) | (couleur & masque);
}

// The three edges of a, b, d, turned to positive area; false when flat.
struct TAretes {
  TPoint a, b, d;
  bool plat;
  explicit TAretes(const TPoint* p) : a(p[0]) {
    const int64_t aire = (int64_t{p[1].x} - a.x) * (int64_t{p[2].y} - a.y) -
                         (int64_t{p[1].y} - a.y) * (int64_t{p[2].x} - a.x);
    // Swapped by a mask: the orientation of tiny triangles is random.
    const int32_t echange = static_cast<int32_t>(aire >> 63);
    const int32_t ex = (p[1].x ^ p[2].x) & echange;
    const int32_t ey = (p[1].y ^ p[2].y) & echange;
    b = {p[1].x ^ ex, p[1].y ^ ey};
    d = {p[2].x ^ ex, p[2].y ^ ey};
    plat = aire == 0;
  }
};

// The fill over [x0, x1) x [y0, y1), clipped to the bitmap and not empty.
void RemplirBoite(const TRasterCible& c, const TAretes& t, int32_t x0, int32_t y0, int32_t x1,
                  int32_t y1, TColor couleur) {
  const TArete e0(t.a, t.b, x0, y0);
  const TArete e1(t.b, t.d, x0, y0);
  const TArete e2(t.d, t.a, x0, y0);
  int64_t ligne0 = e0.valeur, ligne1 = e1.valeur, ligne2 = e2.valeur;
  TColor* ligne = c.pixels + int64_t{y0} * c.largeur;
  for (int32_t y = y0; y < y1; ++y) {
    int64_t w0 = ligne0, w1 = ligne1, w2 = ligne2;
    for (int32_t x = x0; x < x1; ++x) {
      Poser(ligne[x], couleur, Masque(w0, w1, w2));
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

// Four edge values, or four pixels, of a row at once: TQuatreEntiers.

// The same over four pixels at a time, in 32-bit lanes: for a triangle whose
// box is at most kPetit each way every edge value stays under 8 kPetit^2 + 4,
// and under 8 (kPetit + 3)^2 + 4 < 2^31 from up to three columns further left.
// The groups of four start at a multiple of four columns, so that every
// triangle of a row loads and stores the same groups: a load of the group
// a neighbour just stored then takes its bytes from that store, where one
// straddling two of them waits until they are done. The columns before the
// box are outside the triangle (their centres lie left of every point),
// and keep their pixels.
constexpr int64_t kPetit = int64_t{1} << 12;

void RemplirBoiteParQuatre(const TRasterCible& c, const TAretes& t, int32_t x0, int32_t y0,
                           int32_t x1, int32_t y1, TColor couleur) {
  const TArete e0(t.a, t.b, x0, y0);
  const TArete e1(t.b, t.d, x0, y0);
  const TArete e2(t.d, t.a, x0, y0);
  const TQuatreEntiers voies = {0, 1, 2, 3};
  const TQuatreEntiers pas0 = voies * static_cast<int32_t>(e0.pasX);
  const TQuatreEntiers pas1 = voies * static_cast<int32_t>(e1.pasX);
  const TQuatreEntiers pas2 = voies * static_cast<int32_t>(e2.pasX);
  const TQuatreEntiers vCouleur = TQuatreEntiers{} + static_cast<int32_t>(couleur);
  // Each lane's edge values kept in the lanes from group to group: the same
  // sums as from the row's start, without a splat of each at every group.
  const TQuatreEntiers avance0 = TQuatreEntiers{} + 4 * static_cast<int32_t>(e0.pasX);
  const TQuatreEntiers avance1 = TQuatreEntiers{} + 4 * static_cast<int32_t>(e1.pasX);
  const TQuatreEntiers avance2 = TQuatreEntiers{} + 4 * static_cast<int32_t>(e2.pasX);
  int32_t ligne0 = static_cast<int32_t>(e0.valeur);
  int32_t ligne1 = static_cast<int32_t>(e1.valeur);
  int32_t ligne2 = static_cast<int32_t>(e2.valeur);
  TColor* ligne = c.pixels + int64_t{y0} * c.largeur;
  const auto poser = [&](int32_t x, TQuatreEntiers dedans) {
    TQuatreEntiers pixels;
    std::memcpy(&pixels, ligne + x, sizeof pixels);
    pixels = (pixels & ~dedans) | (vCouleur & dedans);
    std::memcpy(ligne + x, &pixels, sizeof pixels);
  };
  for (int32_t y = y0; y < y1; ++y, ligne += c.largeur) {
    TQuatreEntiers w0 = pas0 + ligne0, w1 = pas1 + ligne1, w2 = pas2 + ligne2;
    int32_t x = x0;
    // The groups wholly within [x0, x1), so within the bitmap: no lane to leave.
    for (; x1 - x >= 4; x += 4) {
      poser(x, (w0 | w1 | w2) >= 0);
      w0 = w0 + avance0;
      w1 = w1 + avance1;
      w2 = w2 + avance2;
    }
    if (x < x1) {
      const TQuatreEntiers dedans = ((w0 | w1 | w2) >= 0) & (voies < (x1 - x));
      if (x + 4 <= c.largeur) {
        poser(x, dedans);
      } else {
        // The last columns of the bitmap: no room for four lanes.
        for (int k = 0; k < x1 - x; ++k) {
          if (dedans[k]) ligne[x + k] = couleur;
        }
      }
    }
    ligne0 += static_cast<int32_t>(e0.pasY);
    ligne1 += static_cast<int32_t>(e1.pasY);
    ligne2 += static_cast<int32_t>(e2.pasY);
  }
}

// The fill of any box that meets the bitmap: centres have x in [xMin, xMax).
void RemplirDansBoite(const TRasterCible& c, const TPoint* p, const TBoite& boite, TColor couleur) {
  const TAretes t(p);
  if (t.plat) return;
  const int32_t x0 = std::max(boite.xMin, 0);
  const int32_t y0 = std::max(boite.yMin, 0);
  const int32_t x1 = std::min(boite.xMax, c.largeur);
  const int32_t y1 = std::min(boite.yMax, c.hauteur);
  if (x0 >= x1 || y0 >= y1) return;
  if (int64_t{boite.xMax} - boite.xMin <= kPetit && int64_t{boite.yMax} - boite.yMin <= kPetit) {
    RemplirBoiteParQuatre(c, t, x0 & ~3, y0, x1, y1, couleur);
  } else {
    RemplirBoite(c, t, x0, y0, x1, y1, couleur);
  }
}

}  // namespace

bool RemplirTriangleSur(const TRasterCible& c, const TPoint* p, TColor couleur) {
  if (!DansPlageSure(p)) return false;
  const TBoite boite(p);
  if (!boite.Dehors(c)) RemplirDansBoite(c, p, boite, couleur);
  return true;
}

namespace {

// DessinerTriangle past its tiny case.
void DessinerPasMinuscule(const TRasterCible& c, const TPoint* p, const TBoite& boite, TColor brosse,
                          TColor plume) {
  if (!RemplirTriangleSur(c, p, brosse)) {
    RemplirPolygone(c, p, 3, brosse);
    TracerContour(c, p, 3, plume);
    return;
  }
  if (boite.Dehors(c)) return;
  if (boite.Dedans(c)) {
    TracerLigneInterieure(c, p[0].x, p[0].y, p[1].x, p[1].y, plume);
    TracerLigneInterieure(c, p[1].x, p[1].y, p[2].x, p[2].y, plume);
    TracerLigneInterieure(c, p[2].x, p[2].y, p[0].x, p[0].y, plume);
    // The edges start at every vertex; only three coinciding points need it.
    c.At(p[0].x, p[0].y) = plume;
    c.Elargir(boite.xMin, boite.yMin, boite.xMax + 1, boite.yMax + 1);
  } else {
    TracerContour(c, p, 3, plume);
    c.ElargirBornes(boite.xMin, boite.yMin, boite.xMax, boite.yMax);
  }
}

}  // namespace

void DessinerTriangle(const TRasterCible& c, const TPoint* p, TColor brosse, TColor plume) {
  const TBoite boite(p);
  // The hot path first: a few pixels inside the bitmap (so also in range).
  if (DessinerMinuscule(c, p, boite.xMin, boite.yMin, boite.xMax, boite.yMax, brosse, plume)) {
    c.Elargir(boite.xMin, boite.yMin, boite.xMax + 1, boite.yMax + 1);
    return;
  }
  DessinerPasMinuscule(c, p, boite, brosse, plume);
}

void DessinerTrianglesUnis(const TRasterCible& c, const TTriangleUni* t, size_t n) {
  TRect zone = kRectRien;
  DessinerMinusculesUnis(c, t, n, &zone, [](const TRasterCible& cible, const TPoint* p, TColor couleur) {
    DessinerPasMinuscule(cible, p, TBoite(p), couleur, couleur);
  });
  if (!zone.Vide()) c.Elargir(zone.Left, zone.Top, zone.Right, zone.Bottom);
}
