// SPDX-License-Identifier: MIT
// A column's projections carried row to row with X and Y side by side in one
// two-lane vector.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "render/exact/deux_voies.h"
#include "render/exact/projection.h"
#include "render/exact/projection_colonne.h"
#include "render/exact/quatre_voies.h"
#include "terrain/arrondi.h"
#include "terrain/grille.h"

// A column walked by steps (see DepartColonne) two rows at once: lane 0
// carries the even rows k = 0, 2, 4, ... and lane 1 the odd ones, each by
// steps of 2 S (2 * the step is exact, so each lane takes at most 257
// roundings of its sum and a step error at most 2 x that of one step, half as
// often: the carried values stay within the column's bounds, and its margins
// hold). Both rows are rounded and checked against those margins at once; the
// rows that fail are left to the extended form after the loop, which keeps
// the loop free of calls and its values in registers. Two lanes of double
// are the SSE2 baseline; elsewhere two doubles give the same bits.
// Heights within this (exclusive) have their R given by Colonne.
inline constexpr double kLimiteArrondi = 0x1p24;

class TProjectionPaire {
 public:
  void Viser(const TVue& vue, int c) {
    using namespace deux_voies;
    c_ = c;
    const TDepartColonne d = DepartColonne(vue, c);
    x_ = Paire(d.x, d.x + d.pasX);
    y_ = Paire(d.y, d.y + d.pasY);
    pasX_ = Tous(2 * d.pasX);
    pasY_ = Tous(2 * d.pasY);
    dixieme_ = Tous(d.dixieme);
    margeX_ = Tous(d.margeX);
    margeY_ = Tous(d.margeY);
  }

  // Rows 0, S, ..., n S of the column: ecran[k] the screen position of row
  // k S, and poser(k, grille[k S][c]) for each, in order. Starts at row 0
  // whatever was done before. The grid is Surface or a copy of it. With
  // arrondis, arrondis[k] is also the value's R where it lies within
  // +-kLimiteArrondi (exclusive), INT32_MIN elsewhere (and for NaN): the
  // rounding of ArrondiPair on both lanes, and a lane outside the limit made
  // 2^40, which the cut to int32 turns into INT32_MIN.
  template <class Poser>
  void Colonne(const TVue& vue, int n, TEcran* ecran, Poser&& poser, const TGrille& grille = Surface,
               int32_t* arrondis = nullptr) const {
    using namespace deux_voies;
    const int S = vue.S;
    const TDeux projetable = Tous(kHauteurProjetable);
    const TDeux limite = Tous(kLimiteArrondi);
    const TDeux decalage = Tous(kDecalageArrondi<double>);
    const TDeux hors = Tous(0x1p40);
    TDeux x = x_;
    TDeux y = y_;
    int rates[kCoteGrille];  // every row may fail (a far zoom)
    int nRates = 0;
    for (int k = 0; k <= n; k += 2) {
      const bool deux = k < n;
      const int avance = (k + 16) * S;
      if (avance < kCoteGrille) Prelire(&grille[avance][c_]);
      if (avance + S < kCoteGrille) Prelire(&grille[avance + S][c_]);
      const float h0 = grille[k * S][c_];
      const float h1 = deux ? grille[(k + 1) * S][c_] : 0.0f;
      poser(k, h0);
      if (deux) poser(k + 1, h1);
      const TDeux h = Paire(static_cast<double>(h0), static_cast<double>(h1));
      const TDeux yh = Plus(y, Fois(h, dixieme_));
      TDeux ex, ey;
      const TDeux surX = Arrondi(x, margeX_, ex);
      const TDeux surY = Arrondi(yh, margeY_, ey);
      const TDeux absH = Abs(h);
      const TDeux surH = InferieurOuEgal(absH, projetable);
      if (arrondis) {
        const TDeux entier = Moins(Plus(h, decalage), decalage);
        RangerEntiers(Choisir(Inferieur(absH, limite), entier, hors), deux, &arrondis[k]);
      }
      const int bons = Masque(Et(Et(surX, surY), surH));
      // Whatever a failed row stores here is replaced below.
      RangerEntiers(ex, ey, deux, &ecran[k]);
      if (bons != (deux ? 3 : 1)) [[unlikely]] {
        if (!(bons & 1)) rates[nRates++] = k;
        if (deux && !(bons & 2)) rates[nRates++] = k + 1;
      }
      x = Plus(x, pasX_);
      y = Plus(y, pasY_);
    }
    for (int i = 0; i < nRates; ++i) ecran[rates[i]] = ProjeterEtendu(vue, rates[i] * S, c_, grille);
  }

#ifdef QUELVAN_QUATRE_RANGS
  // Colonne with poser(k, s) storing surface[k] = s, and arrondis, four
  // rows at a time with the same steps on every row; where
  // QuatreVoiesDisponibles() only (projection_quatre.cpp, and
  // projection_quatre_simd128.cpp in WebAssembly).
  void ColonneQuatre(const TVue& vue, int n, TEcran* ecran, float* surface, int32_t* arrondis,
                     const TGrille& grille) const;
#endif

 private:
  // projection::ArrondiSur on both lanes: the rounded values in entier, and
  // a true lane where every value within marge rounds the same way.
  static deux_voies::TDeux Arrondi(deux_voies::TDeux v, deux_voies::TDeux marge, deux_voies::TDeux& entier) {
    using namespace deux_voies;
    const TDeux decalage = Tous(kDecalageArrondi<double>);  // ArrondiPair in both lanes
    entier = Moins(Plus(v, decalage), decalage);
    const TDeux ecart = Abs(Moins(v, entier));
    return Et(Inferieur(Abs(v), Tous(marges::kEcranRapide)), Inferieur(marge, Moins(Tous(0.5), ecart)));
  }

  int c_ = 0;
  deux_voies::TDeux x_{}, y_{}, pasX_{}, pasY_{}, dixieme_{}, margeX_{}, margeY_{};
};
static_assert(sizeof(TEcran) == 8 && offsetof(TEcran, X) == 0 && offsetof(TEcran, Y) == 4,
              "TEcran is stored as two int32 lanes");
