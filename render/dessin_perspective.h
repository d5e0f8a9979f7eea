// What the two perspective renderers share: the traversal of the grid by
// strips, each grid point projected once, and the sea colour.
#pragma once

#include <cmath>
#include <cstdint>
#include <utility>

#include "render/couleur.h"
#include "render/passe.h"
#include "render/trame.h"
#include "render/vecteur.h"
#include "render/vue.h"
#include "terrain/alea.h"
#include "terrain/grille.h"

// A grid point as the perspective renderers use it: where it lands on the
// screen and the shading point (row, column, rounded height) it gives Ombre.
struct TPointGrille {
  TEcran ecran;
  TPointOmbre ombre;
  bool entier = true;  // the rounded height fits OmbreRapide's whole numbers
};

// No height the sea pass writes comes near this; a larger one (a grid set by
// hand) takes the literal Ombre instead of the whole-number one.
inline constexpr float LimiteOmbreRapide = 16777216.0f;  // 2^24

inline TPointGrille PointGrille(const TVue& vue, int r, int c) {
  TPointGrille p;
  p.ecran = Projeter(vue, r, c);
  const float h = Surface[r][c];
  p.ombre.r = r;
  p.ombre.c = c;
  if (std::fabs(h) < LimiteOmbreRapide) {
    p.ombre.h = static_cast<int32_t>(std::nearbyint(h));
  } else {
    p.entier = false;
  }
  return p;
}

// The shade of the facet through three grid points, in the order given.
inline uint8_t OmbrePoints(const TPointGrille& a, const TPointGrille& b, const TPointGrille& c) {
  if (a.entier && b.entier && c.entier) return OmbreRapide(a.ombre, b.ombre, c.ombre);
  auto vecteur = [](const TPointGrille& p) {
    return TVecteur{static_cast<float>(p.ombre.r), static_cast<float>(p.ombre.c),
                    std::nearbyint(Surface[p.ombre.r][p.ombre.c])};
  };
  return Ombre(vecteur(a), vecteur(b), vecteur(c));
}

// One fresh draw of the random source: blue 90 to 119.
inline TColor CouleurMer() { return Bleu(90 + AleaEntier(30)); }

// The points of one column at rows 0, S, 2S, ... A strip reads its rows in
// order, so the column fills as far as it is asked, and a strip's new edge
// is the next strip's old one.
class TColonne {
 public:
  void Viser(int colonne) {
    colonne_ = colonne;
    valides_ = 0;
  }
  // Surface changed under the pass: what was derived from it is stale.
  void Oublier() { valides_ = 0; }

  // The point of row k * S.
  const TPointGrille& Point(const TVue& vue, int k) {
    while (valides_ <= k) {
      points_[valides_] = PointGrille(vue, valides_ * vue.S, colonne_);
      ++valides_;
    }
    return points_[k];
  }

 private:
  int colonne_ = 0;
  int valides_ = 0;
  TPointGrille points_[CoteGrille];
};

// The view set-up allows a traversal: every strip column and row it reads
// then stays within 0..512, also when a nested construction changes Taille.
inline bool TraverseePossible(const TVue& vue) { return vue.S >= 1 && vue.S <= Taille; }

// Visits the cells strip by strip, far side first, and ends each strip with
// the frame protocol. cellule(J, I, P1, P2, P3, P4) draws one cell; the
// corners are (J - S, I - D), (J, I - D), (J - S, I), (J, I).
template <class Cellule>
void Parcourir(const TVue& vue, TTrame& trame, Cellule&& cellule) {
  if (!TraverseePossible(vue)) return;
  const int16_t S = vue.S;
  const int16_t D = vue.D;
  TColonne colonnes[2];
  TColonne* ancienne = &colonnes[0];
  TColonne* nouvelle = &colonnes[1];
  uint32_t generation = GenerationSurface;
  int16_t I = vue.I0;
  ancienne->Viser(I - D);
  do {
    nouvelle->Viser(I);
    int16_t J = S;
    int k = 1;
    do {
      const TPointGrille& p1 = ancienne->Point(vue, k - 1);
      const TPointGrille& p2 = ancienne->Point(vue, k);
      const TPointGrille& p3 = nouvelle->Point(vue, k - 1);
      const TPointGrille& p4 = nouvelle->Point(vue, k);
      cellule(J, I, p1, p2, p3, p4);
      J = static_cast<int16_t>(J + S);
      ++k;
    } while (static_cast<int32_t>(J - Taille) * S <= 0);
    trame.FinRangee();
    if (GenerationSurface != generation) {
      generation = GenerationSurface;
      nouvelle->Oublier();
    }
    if (Interrompu) break;
    std::swap(ancienne, nouvelle);
    I = static_cast<int16_t>(I + D);
  } while (static_cast<int32_t>(I - vue.I1) * D <= 0);
}
