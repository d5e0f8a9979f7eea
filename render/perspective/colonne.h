// SPDX-License-Identifier: MIT
// One grid column as the perspective renderers read it: screen positions, heights and rounded heights.
#pragma once

#include <cmath>
#include <cstdint>

#include "render/exact/projection.h"
#include "render/exact/projection_paire.h"
#include "terrain/arrondi.h"
#include "terrain/grille.h"

// No height the sea pass writes comes near this; a larger one (a grid set by
// hand) takes the literal Ombre instead of the whole-number one.
inline constexpr float kLimiteOmbreRapide = 16777216.0f;  // 2^24

// The points of one column at rows 0, S, 2S, ...: where each lands on the
// screen, its Surface value (for the sea test and the literal shade) and its
// rounded height (for the whole-number shade). A strip walks down a column of
// the row-major grid, so each value is read from it once; flat arrays keep
// the renderers' loops on plain loads. A strip's new edge is the next strip's
// old one, so each point is placed once; a column grows as far as a strip
// asks (Taille may grow between strips).
class TColonne {
 public:
  // No rounded height below 2^24 in magnitude reaches this: the literal
  // Ombre decides for such a point.
  static constexpr int32_t kHorsEntier = INT32_MIN;
  // Placer takes the rounded heights from the projection, which gives Poser's.
  static_assert(kHorsEntier == INT32_MIN && static_cast<double>(kLimiteOmbreRapide) == kLimiteArrondi);

  void Viser(int colonne) {
    colonne_ = colonne;
    valides_ = 0;
  }
  // Surface changed under the pass: what was derived from it is stale.
  void Oublier() { valides_ = 0; }

  // Rows 0 to n * S placed: from row 0 the projection is carried down the
  // column two rows at a time; rows a nested construction added (Taille
  // grown) are projected one by one.
  void Jusqua(const TVue& vue, int n) {
    if (valides_ == 0 && n >= 0) Placer(vue, n, Surface);
    for (; valides_ <= n; ++valides_) {
      const int r = valides_ * vue.S;
      ecran[valides_] = Projeter(vue, r, colonne_);
      Poser(valides_, Surface[r][colonne_]);
    }
  }

  // Rows 0 to n * S placed afresh from grille: Surface, or a copy of it
  // that another thread reads. Four rows at a time where the processor
  // can, two elsewhere: the same bits.
  void Placer(const TVue& vue, int n, const TGrille& grille) {
    TProjectionPaire projection;
    projection.Viser(vue, colonne_);
#ifdef QUELVAN_QUATRE_RANGS
    if (QuatreVoiesDisponibles()) {
      projection.ColonneQuatre(vue, n, ecran, surface, h, grille);
      valides_ = n + 1;
      return;
    }
#endif
    projection.Colonne(vue, n, ecran, [this](int k, float s) { surface[k] = s; }, grille, h);
    valides_ = n + 1;
  }

  int Indice() const { return colonne_; }  // the grid column

  TEcran ecran[kCoteGrille];
  float surface[kCoteGrille];
  int32_t h[kCoteGrille];  // R(surface), or kHorsEntier

 private:
  void Poser(int k, float s) {
    surface[k] = s;
    h[k] = std::fabs(s) < kLimiteOmbreRapide ? static_cast<int32_t>(ArrondiPair(static_cast<double>(s))) : kHorsEntier;
  }

  int colonne_ = 0;
  int valides_ = 0;  // rows 0 .. (valides_ - 1) * S are placed
};
