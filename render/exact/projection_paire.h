// SPDX-License-Identifier: MIT
// A column's projections carried row to row with X and Y side by side in one
// two-lane vector.
#pragma once

#include <emmintrin.h>

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "render/exact/arrondi.h"
#include "render/exact/projection.h"
#include "render/exact/projection_colonne.h"
#include "terrain/grille.h"

// A column walked by steps (see DepartColonne) two rows at once: lane 0
// carries the even rows k = 0, 2, 4, ... and lane 1 the odd ones, each by
// steps of 2 S (2 * the step is exact, so each lane takes at most 257
// roundings of its sum and a step error at most 2 x that of one step, half as
// often: the carried values stay within the column's bounds, and its margins
// hold). Both rows are rounded and checked against those margins at once; the
// rows that fail are left to the extended form after the loop, which keeps
// the loop free of calls and its values in registers. Two lanes of double
// are the SSE2 baseline.
class TProjectionPaire {
 public:
  void Viser(const TVue& vue, int c) {
    c_ = c;
    const TDepartColonne d = DepartColonne(vue, c);
    x_ = _mm_set_pd(d.x + d.pasX, d.x);
    y_ = _mm_set_pd(d.y + d.pasY, d.y);
    pasX_ = _mm_set1_pd(2 * d.pasX);
    pasY_ = _mm_set1_pd(2 * d.pasY);
    dixieme_ = _mm_set1_pd(d.dixieme);
    margeX_ = _mm_set1_pd(d.margeX);
    margeY_ = _mm_set1_pd(d.margeY);
  }

  // Rows 0, S, ..., n S of the column: ecran[k] the screen position of row
  // k S, and poser(k, Surface[k S][c]) for each, in order. Starts at row 0
  // whatever was done before.
  template <class Poser>
  void Colonne(const TVue& vue, int n, TEcran* ecran, Poser&& poser) const {
    const int S = vue.S;
    const __m128d sansSigne = _mm_castsi128_pd(_mm_set1_epi64x(INT64_MAX));
    const __m128d projetable = _mm_set1_pd(kHauteurProjetable);
    __m128d x = x_;
    __m128d y = y_;
    int rates[CoteGrille + 1];  // every row may fail (a far zoom); one more for the unconditional store
    int nRates = 0;
    for (int k = 0; k <= n; k += 2) {
      const bool deux = k < n;
      const int avance = (k + 16) * S;
      if (avance < CoteGrille) __builtin_prefetch(&Surface[avance][c_]);
      if (avance + S < CoteGrille) __builtin_prefetch(&Surface[avance + S][c_]);
      const float h0 = Surface[k * S][c_];
      const float h1 = deux ? Surface[(k + 1) * S][c_] : 0.0f;
      poser(k, h0);
      if (deux) poser(k + 1, h1);
      const __m128d h = _mm_set_pd(static_cast<double>(h1), static_cast<double>(h0));
      const __m128d yh = _mm_add_pd(y, _mm_mul_pd(h, dixieme_));
      __m128d ex, ey;
      const __m128d surX = Arrondi(x, margeX_, sansSigne, ex);
      const __m128d surY = Arrondi(yh, margeY_, sansSigne, ey);
      const __m128d surH = _mm_cmple_pd(_mm_and_pd(h, sansSigne), projetable);
      const int bons = _mm_movemask_pd(_mm_and_pd(_mm_and_pd(surX, surY), surH));
      // X0 Y0 X1 Y1; whatever a failed row stores here is replaced below.
      const __m128i paire = _mm_unpacklo_epi32(_mm_cvttpd_epi32(ex), _mm_cvttpd_epi32(ey));
      if (deux)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(&ecran[k]), paire);
      else
        _mm_storel_epi64(reinterpret_cast<__m128i*>(&ecran[k]), paire);
      rates[nRates] = k;
      nRates += !(bons & 1);
      rates[nRates] = k + 1;
      nRates += deux && !(bons & 2);
      x = _mm_add_pd(x, pasX_);
      y = _mm_add_pd(y, pasY_);
    }
    for (int i = 0; i < nRates; ++i) ecran[rates[i]] = ProjeterEtendu(vue, rates[i] * S, c_);
  }

 private:
  // projection::ArrondiSur on both lanes: the rounded values in entier, and
  // all ones in a lane where every value within marge rounds the same way.
  static __m128d Arrondi(__m128d v, __m128d marge, __m128d sansSigne, __m128d& entier) {
    const __m128d decalage = _mm_set1_pd(kDecalageArrondi<double>);  // ArrondiPair in both lanes
    entier = _mm_sub_pd(_mm_add_pd(v, decalage), decalage);
    const __m128d grandeur = _mm_and_pd(v, sansSigne);
    const __m128d ecart = _mm_and_pd(_mm_sub_pd(v, entier), sansSigne);
    return _mm_and_pd(_mm_cmplt_pd(grandeur, _mm_set1_pd(marges::kEcranRapide)),
                      _mm_cmpgt_pd(_mm_sub_pd(_mm_set1_pd(0.5), ecart), marge));
  }

  int c_ = 0;
  __m128d x_{}, y_{}, pasX_{}, pasY_{}, dixieme_{}, margeX_{}, margeY_{};
};
static_assert(sizeof(TEcran) == 8 && offsetof(TEcran, X) == 0 && offsetof(TEcran, Y) == 4,
              "TEcran is stored as two int32 lanes");
