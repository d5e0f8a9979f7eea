// SPDX-License-Identifier: MIT
// The tables of tiny triangles, worked out once by the general rasterisers.
#include "render/canvas/raster_minuscule.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <vector>

#include "render/canvas/processeur.h"
#include "render/canvas/quatre_voies.h"
#include "render/canvas/raster_polygone.h"

#if defined(__x86_64__) && defined(__GNUC__) && !defined(QUELVAN_PORTABLE)
#define QUELVAN_MINUSCULES_AVX512 1
#include <immintrin.h>
#endif

namespace {

// With the block's corner as origin each point is one of 3 * H positions, so
// a table holds (3H)^3 triangles. Bit k (pixel k % 3, k / 3) of `contour`
// says the pen draws it, of `remplissage` that the brush does.
struct TMinuscule {
  uint16_t contour;
  uint16_t remplissage;
};

template <int H>
struct TTableMinuscules {
  static constexpr int kPositions = 3 * H;
  std::vector<TMinuscule> cas;

  TTableMinuscules() : cas(kPositions * kPositions * kPositions) {
    TColor pixels[kPositions];
    TRect modifie{};
    const TRasterCible cible{pixels, 3, H, &modifie};
    for (int i = 0; i < static_cast<int>(cas.size()); ++i) {
      TPoint p[3];
      for (int k = 0, reste = i; k < 3; ++k, reste /= kPositions) {
        p[k] = {reste % kPositions % 3, reste % kPositions / 3};
      }
      std::fill(pixels, pixels + kPositions, 0u);
      RemplirPolygone(cible, p, 3, 1u);
      TracerContour(cible, p, 3, 2u);
      for (int k = 0; k < kPositions; ++k) {
        if (pixels[k] == 2u) cas[i].contour |= static_cast<uint16_t>(1u << k);
        if (pixels[k] == 1u) cas[i].remplissage |= static_cast<uint16_t>(1u << k);
      }
    }
  }
};

// Four pixels of a row at once; the fourth lies beyond the block and is
// stored back unchanged.
static_assert(sizeof(TColor) == 4);
using TQuatrePixels = TQuatreNaturels;

// Lane masks for the three low bits of a row of a table entry.
struct TVoies {
  TQuatrePixels v[8];
  constexpr TVoies() : v{} {
    for (unsigned b = 0; b < 8; ++b) {
      v[b] = TQuatrePixels{(b & 1u) ? ~0u : 0u, (b & 2u) ? ~0u : 0u, (b & 4u) ? ~0u : 0u, 0u};
    }
  }
};
constexpr TVoies kVoies{};

// A triangle's case in the tables: its points from the block's corner (x, y).
template <int H>
int Indice(const TPoint* p, int32_t x, int32_t y) {
  constexpr int n = TTableMinuscules<H>::kPositions;
  return (p[0].x - x) + 3 * (p[0].y - y) + n * ((p[1].x - x) + 3 * (p[1].y - y) + n * ((p[2].x - x) + 3 * (p[2].y - y)));
}

// Stores without a branch: which pixels of a tiny triangle draw is as random
// as the triangles themselves.
template <int H>
void Dessiner(const TRasterCible& c, const TPoint* p, int32_t x, int32_t y, TColor brosse,
              TColor plume) {
  static const TTableMinuscules<H> table;
  const TMinuscule m = table.cas[Indice<H>(p, x, y)];
  const int64_t l = c.largeur;
  TColor* ligne = c.pixels + y * l + x;
  const TQuatrePixels vBrosse = {brosse, brosse, brosse, brosse};
  const TQuatrePixels vEcart = vBrosse ^ TQuatrePixels{plume, plume, plume, plume};
  for (int r = 0; r < H; ++r, ligne += l) {
    const TQuatrePixels surContour = kVoies.v[(m.contour >> (3 * r)) & 7u];
    const TQuatrePixels ecrit = surContour | kVoies.v[(m.remplissage >> (3 * r)) & 7u];
    TQuatrePixels pixels;
    std::memcpy(&pixels, ligne, sizeof pixels);
    pixels = (pixels & ~ecrit) | ((vBrosse ^ (vEcart & surContour)) & ecrit);
    std::memcpy(ligne, &pixels, sizeof pixels);
  }
}

// One colour for pen and brush: a pixel is written when either draws it,
// so each case keeps one mask, the union of the two.
template <int H>
const uint16_t* TableUnie() {
  static const std::vector<uint16_t> ecrits = [] {
    static const TTableMinuscules<H> table;
    std::vector<uint16_t> e(table.cas.size());
    for (size_t i = 0; i < e.size(); ++i) e[i] = table.cas[i].contour | table.cas[i].remplissage;
    return e;
  }();
  return ecrits.data();
}

// A tiny triangle's rows written by blending four pixels with what they held.
struct TParMelange {
  template <int H>
  static void Uni(const uint16_t* table, const TRasterCible& c, const TPoint* p, int32_t x, int32_t y,
                  TColor couleur) {
    const unsigned ecrits = table[Indice<H>(p, x, y)];
    const int64_t l = c.largeur;
    TColor* ligne = c.pixels + y * l + x;
    const TQuatrePixels vCouleur = {couleur, couleur, couleur, couleur};
    for (int r = 0; r < H; ++r, ligne += l) {
      const TQuatrePixels ecrit = kVoies.v[(ecrits >> (3 * r)) & 7u];
      TQuatrePixels pixels;
      std::memcpy(&pixels, ligne, sizeof pixels);
      pixels = (pixels & ~ecrit) | (vCouleur & ecrit);
      std::memcpy(ligne, &pixels, sizeof pixels);
    }
  }
};

#ifdef QUELVAN_MINUSCULES_AVX512
// The same pixels stored under a mask, with nothing read: the next
// triangle's rows overlap these, and a load of pixels just stored waits for
// the stores.
#define QUELVAN_CIBLE_AVX512 __attribute__((target("avx512f,avx512vl")))
struct TParMasque {
  template <int H>
  QUELVAN_CIBLE_AVX512 static void Uni(const uint16_t* table, const TRasterCible& c, const TPoint* p, int32_t x,
                                       int32_t y, TColor couleur) {
    const unsigned ecrits = table[Indice<H>(p, x, y)];
    const int64_t l = c.largeur;
    TColor* ligne = c.pixels + y * l + x;
    const __m128i vCouleur = _mm_set1_epi32(static_cast<int>(couleur));
    for (int r = 0; r < H; ++r, ligne += l) {
      _mm_mask_storeu_epi32(ligne, static_cast<__mmask8>((ecrits >> (3 * r)) & 7u), vCouleur);
    }
  }
};

#endif

template <class Ecrire>
inline void Parcourir(const TRasterCible& c, const TTriangleUni* t, size_t n, TRect* zone,
                      void (*autre)(const TRasterCible&, const TPoint*, TColor)) {
  const uint16_t* const table3 = TableUnie<3>();
  const uint16_t* const table5 = TableUnie<5>();
  // The tiny ones' boxes, both bounds included.
  int32_t gauche = INT32_MAX, haut = INT32_MAX, droite = INT32_MIN, bas = INT32_MIN;
  size_t i = 0;
  while (i < n) {
    // A run of tiny ones in a loop without a call, left at the first other
    // one, drawn after it: the same order. A call inside the loop makes the
    // browser's compiler keep in memory every value that lives across it,
    // at every turn (a fine mesh's pass spends half its time here).
    for (; i < n; ++i) {
      const TPoint* p = t[i].p;
      const int32_t xMin = std::min({p[0].x, p[1].x, p[2].x}), xMax = std::max({p[0].x, p[1].x, p[2].x});
      const int32_t yMin = std::min({p[0].y, p[1].y, p[2].y}), yMax = std::max({p[0].y, p[1].y, p[2].y});
      // The bounds of DessinerMinuscule, below.
      const bool etroit = int64_t{xMax} - xMin <= 2 && xMin >= 0 && yMin >= 0 && xMin < c.largeur - 3;
      const int64_t hauteur = int64_t{yMax} - yMin;
      if (etroit && hauteur <= 2 && yMin < c.hauteur - 2) {
        Ecrire::template Uni<3>(table3, c, p, xMin, yMin, t[i].couleur);
      } else if (etroit && hauteur <= 4 && yMin < c.hauteur - 4) {
        Ecrire::template Uni<5>(table5, c, p, xMin, yMin, t[i].couleur);
      } else {
        break;
      }
      gauche = std::min(gauche, xMin);
      droite = std::max(droite, xMax);
      haut = std::min(haut, yMin);
      bas = std::max(bas, yMax);
    }
    if (i < n) {
      autre(c, t[i].p, t[i].couleur);
      ++i;
    }
  }
  // Inside the bitmap: the + 1 cannot overflow.
  if (gauche <= droite) *zone = Union(*zone, {gauche, haut, droite + 1, bas + 1});
}

#ifdef QUELVAN_MINUSCULES_AVX512
// Parcourir and its stores compiled as one for AVX-512 (flatten: a function
// for AVX-512 is inlined only into another).
__attribute__((target("avx512f,avx512vl"), flatten)) void ParMasque(
    const TRasterCible& c, const TTriangleUni* t, size_t n, TRect* zone,
    void (*autre)(const TRasterCible&, const TPoint*, TColor)) {
  Parcourir<TParMasque>(c, t, n, zone, autre);
}
#endif

}  // namespace

void DessinerMinusculesUnis(const TRasterCible& c, const TTriangleUni* t, size_t n, TRect* zone,
                            void (*autre)(const TRasterCible&, const TPoint*, TColor)) {
#ifdef QUELVAN_MINUSCULES_AVX512
  if (Avx512Disponible()) return ParMasque(c, t, n, zone, autre);
#endif
  Parcourir<TParMelange>(c, t, n, zone, autre);
}

void DessinerMinusculesUnisParMelange(const TRasterCible& c, const TTriangleUni* t, size_t n, TRect* zone,
                                      void (*autre)(const TRasterCible&, const TPoint*, TColor)) {
  Parcourir<TParMelange>(c, t, n, zone, autre);
}

bool DessinerMinuscule(const TRasterCible& c, const TPoint* p, int32_t xMin, int32_t yMin,
                       int32_t xMax, int32_t yMax, TColor brosse, TColor plume) {
  const int64_t largeur = int64_t{xMax} - xMin;
  const int64_t hauteur = int64_t{yMax} - yMin;
  // The block and the fourth pixel of each of its rows lie inside the bitmap.
  if (largeur > 2 || xMin < 0 || yMin < 0 || xMin >= c.largeur - 3) return false;
  // Most triangles of a fine mesh span at most 3 rows: the smaller table.
  if (hauteur <= 2 && yMin < c.hauteur - 2) {
    Dessiner<3>(c, p, xMin, yMin, brosse, plume);
    return true;
  }
  if (hauteur <= 4 && yMin < c.hauteur - 4) {
    Dessiner<5>(c, p, xMin, yMin, brosse, plume);
    return true;
  }
  return false;
}
