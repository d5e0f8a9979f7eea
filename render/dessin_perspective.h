// What the two perspective renderers share: the traversal of the grid by
// strips with each grid point projected once, the shades of a pass, and the
// sea colour.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "render/couleur.h"
#include "render/dessin_arrondi.h"
#include "render/passe.h"
#include "render/points_projection.h"
#include "render/trame.h"
#include "render/vecteur.h"
#include "render/vue.h"
#include "terrain/alea.h"
#include "terrain/grille.h"

// A grid point as the perspective renderers use it: where it lands on the
// screen, the shading point (row, column, rounded height) it gives Ombre, and
// its Surface value for the sea test (a strip walks down a column of the
// row-major grid, so each value is read from it once).
struct TPointGrille {
  TEcran ecran;
  TPointOmbre ombre;
  float surface = 0;
  int32_t entier = 1;  // the rounded height fits OmbreRapide's whole numbers
};

// No height the sea pass writes comes near this; a larger one (a grid set by
// hand) takes the literal Ombre instead of the whole-number one.
inline constexpr float LimiteOmbreRapide = 16777216.0f;  // 2^24

// Written in place: building a copy and moving it costs more than the
// projection's arithmetic.
inline void PlacerPoint(TPointGrille& p, TEcran ecran, int r, int c) {
  p.ecran = ecran;
  const float h = Surface[r][c];
  p.surface = h;
  p.ombre.r = r;
  p.ombre.c = c;
  p.entier = std::fabs(h) < LimiteOmbreRapide;
  p.ombre.h = p.entier ? static_cast<int32_t>(ArrondiDouble(h)) : 0;
}
inline void PlacerPoint(TPointGrille& p, const TVue& vue, int r, int c) {
  PlacerPoint(p, Projeter(vue, r, c), r, c);
}

// The shade of the facet through three grid points, in the order given.
inline uint8_t OmbrePoints(const TPointGrille& a, const TPointGrille& b, const TPointGrille& c) {
  if (a.entier && b.entier && c.entier) return OmbreRapide(a.ombre, b.ombre, c.ombre);
  auto vecteur = [](const TPointGrille& p) {
    return TVecteur{static_cast<float>(p.ombre.r), static_cast<float>(p.ombre.c),
                    std::nearbyint(p.surface)};
  };
  return Ombre(vecteur(a), vecteur(b), vecteur(c));
}

// The shades of one pass. S and D are fixed for the pass, so the shade of a
// facet depends only on the rounded height differences from its P1 and on
// Lumiere: each pair of small differences is shaded once, until Lumiere
// changes (a nested pass).
class TOmbres {
 public:
  TOmbres() : connues_(2 * kCote * kCote, kInconnue) {}

  // Ombre(P1, P2, P4) and Ombre(P1, P4, P3), the two triangles of a cell.
  uint8_t Triangle1(const TPointGrille& p1, const TPointGrille& p2, const TPointGrille& p4) {
    return Memoriser(0, p1, p2, p4);
  }
  uint8_t Triangle2(const TPointGrille& p1, const TPointGrille& p4, const TPointGrille& p3) {
    return Memoriser(1, p1, p4, p3);
  }

  // Between strips: the light may have been recomputed.
  void Verifier() {
    if (lumiere_.X == Lumiere.X && lumiere_.Y == Lumiere.Y && lumiere_.Z == Lumiere.Z) return;
    lumiere_ = Lumiere;
    std::fill(connues_.begin(), connues_.end(), kInconnue);
  }

 private:
  static constexpr int kRayon = 64;
  static constexpr int kCote = 2 * kRayon + 1;
  static constexpr uint16_t kInconnue = 0xFFFF;

  uint8_t Memoriser(int forme, const TPointGrille& a, const TPointGrille& b, const TPointGrille& c) {
    const uint32_t i = static_cast<uint32_t>(b.ombre.h - a.ombre.h + kRayon);
    const uint32_t j = static_cast<uint32_t>(c.ombre.h - a.ombre.h + kRayon);
    if (!(a.entier && b.entier && c.entier) || i >= kCote || j >= kCote) return OmbrePoints(a, b, c);
    uint16_t& connue = connues_[(forme * kCote + i) * kCote + j];
    if (connue == kInconnue) connue = OmbreRapide(a.ombre, b.ombre, c.ombre);
    return static_cast<uint8_t>(connue);
  }

  std::vector<uint16_t> connues_;
  TVecteur lumiere_ = Lumiere;
};

// One fresh draw of the random source: blue 90 to 119.
inline TColor CouleurMer() { return Bleu(90 + AleaEntier(30)); }

// The points of one column at rows 0, S, 2S, ... A strip's new edge is the
// next strip's old one, so each is placed once; a column grows as far as a
// strip asks (Taille may grow between strips).
class TColonne {
 public:
  void Viser(int colonne) {
    colonne_ = colonne;
    valides_ = 0;
  }
  // Surface changed under the pass: what was derived from it is stale.
  void Oublier() { valides_ = 0; }

  // Rows 0 to n * S placed; returns the points from row 0 on.
  const TPointGrille* Jusqua(const TVue& vue, int n) {
    if (valides_ == 0 && n >= 0) {
      // A whole column from row 0: projected two rows at a time.
      TProjectionPaire paire;
      paire.Viser(vue, colonne_);
      TEcran ecrans[CoteGrille];
      paire.Colonne(vue, n, ecrans, [](int, float) {});
      for (int k = 0; k <= n; ++k) PlacerPoint(points_[k], ecrans[k], k * vue.S, colonne_);
      valides_ = n + 1;
    }
    // Rows a nested construction added (Taille grown) are placed one by one.
    for (; valides_ <= n; ++valides_) PlacerPoint(points_[valides_], vue, valides_ * vue.S, colonne_);
    return points_;
  }

 private:
  int colonne_ = 0;
  int valides_ = 0;
  TPointGrille points_[CoteGrille];
};

// The view set-up allows a traversal: every strip column and row it reads
// then stays within 0..512, also when a nested construction changes Taille.
inline bool TraverseePossible(const TVue& vue) { return vue.S >= 1 && vue.S <= Taille; }

// Cells in a strip: J = S, 2S, ... while (J - Taille) * S <= 0, the body
// once at least. Taille is read afresh for every strip.
inline int CellulesBande(int16_t S) {
  int n = 0;
  int16_t J = S;
  do {
    ++n;
    J = static_cast<int16_t>(J + S);
  } while (static_cast<int32_t>(J - Taille) * S <= 0);
  return n;
}

// The same count without the walk, for 1 <= S and Taille within the grid's
// capacity, where J never leaves 16 bits: the last J is the first multiple of
// S beyond Taille, so n = Taille / S, and 1 at the least.
inline int CellulesBandeDirect(int16_t S) {
  if (S < 1 || Taille < 0 || Taille >= CoteGrille) return CellulesBande(S);
  return std::max(1, Taille / S);
}

// The strips far side first, each between two columns of the grid: its old
// edge I - D and its new one I, which is the next strip's old edge. bande(
// ancienne, nouvelle, n) draws the strip's n cells; then come the frame
// protocol and the checks of what was kept of the grid (a column's Oublier
// when a nested pass rewrote Surface) and of the light (ombres.Verifier).
// A column type has Viser(colonne) and Oublier().
template <class Colonne, class Ombres, class Bande>
void ParcourirBandes(const TVue& vue, TTrame& trame, Ombres& ombres, Bande&& bande) {
  if (!TraverseePossible(vue)) return;
  const int16_t D = vue.D;
  Colonne colonnes[2];
  Colonne* ancienne = &colonnes[0];
  Colonne* nouvelle = &colonnes[1];
  uint32_t generation = GenerationSurface;
  int16_t I = vue.I0;
  ancienne->Viser(I - D);
  do {
    // Nothing runs within a strip: Taille and Surface hold still until its end.
    const int n = CellulesBandeDirect(vue.S);
    nouvelle->Viser(I);
    bande(*ancienne, *nouvelle, n);
    trame.FinRangee();
    if (GenerationSurface != generation) {
      generation = GenerationSurface;
      nouvelle->Oublier();
    }
    ombres.Verifier();
    if (Interrompu) break;
    std::swap(ancienne, nouvelle);
    I = static_cast<int16_t>(I + D);
  } while (static_cast<int32_t>(I - vue.I1) * D <= 0);
}

// Visits the cells strip by strip. cellule(P1, P2, P3, P4) draws the cell
// (I, J); the corners are (J - S, I - D), (J, I - D), (J - S, I), (J, I).
template <class Cellule>
void Parcourir(const TVue& vue, TTrame& trame, TOmbres& ombres, Cellule&& cellule) {
  ParcourirBandes<TColonne>(vue, trame, ombres, [&](TColonne& ancienne, TColonne& nouvelle, int n) {
    const TPointGrille* bord = ancienne.Jusqua(vue, n);
    const TPointGrille* milieu = nouvelle.Jusqua(vue, n);
    for (int k = 1; k <= n; ++k) cellule(bord[k - 1], bord[k], milieu[k - 1], milieu[k]);
  });
}
