// SPDX-License-Identifier: MIT
// The point renderer: one pixel per cell, at its corner P1, in the colour of
// the cell's first triangle.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <type_traits>

#include "render/parcours.h"
#include "render/passe.h"
#include "render/perspective/mer.h"
#include "render/perspective/vue.h"

// The strips of ParcourirBandes, each cell's drawing in one loop: the pixels
// are written straight into the frame, and the changed area is kept in locals
// and given to the frame as a few zones per strip, before the strip is shown.
void TRendu::DessinPoints(int16_t reg, float azimut, float elevation, float g, float niveauMer) {
  TTrame trame(hote_);
  const TVue vue = PreparerVue(reg, azimut, elevation, g, trame.Bitmap().Width(), trame.Bitmap().Height());
  if (!TraverseePossible(vue)) return;
  TBitmap& bitmap = trame.Bitmap();
  TColor* const pixels = bitmap.Pixels();
  const uint32_t largeur = static_cast<uint32_t>(bitmap.Width());
  const uint32_t hauteur = static_cast<uint32_t>(bitmap.Height());
  TJournal* journal = journal_;
  const float plan = -niveauMer;
  TOmbres ombres(vue.S);
  // A strip's points run along a slanted line across the picture: small
  // zones along it, rather than the box around it, say what changed. One
  // zone per run of cells. The journal is asked about once per strip, not
  // once per point: the loop is written twice, with and without it.
  // The frame's address and sides and the sea plane are taken by value: a
  // pixel written through a TColor* could otherwise be the width itself.
  auto points = [&, pixels, largeur, hauteur, plan](const TColonne& bord, const TColonne& milieu, int n,
                                                    auto journaliser) {
    constexpr int kParZone = 64;
    for (int debut = 1; debut <= n; debut += kParZone) {
      const int fin = std::min(n, debut + kParZone - 1);
      // The drawn points' bounds, both included.
      int32_t gauche = INT32_MAX, haut = INT32_MAX, droite = INT32_MIN, bas = INT32_MIN;
      for (int k = debut; k <= fin; ++k) {
        // The test corner is P2, not the drawn P1.
        const TColor couleur = bord.surface[k] >= plan ? CouleurMer() : Vert(ombres.Triangle1(bord, milieu, k));
        const int32_t x = bord.ecran[k - 1].X;
        const int32_t y = bord.ecran[k - 1].Y;
        if (static_cast<uint32_t>(x) < largeur && static_cast<uint32_t>(y) < hauteur) {
          pixels[static_cast<size_t>(y) * largeur + static_cast<size_t>(x)] = couleur;
          gauche = std::min(gauche, x);
          droite = std::max(droite, x);
          haut = std::min(haut, y);
          bas = std::max(bas, y);
        }
        if constexpr (decltype(journaliser)::value) journal->push_back({couleur, 1, {{x, y}, {}, {}}});
      }
      // x and y lie inside the frame: the + 1 cannot overflow.
      if (gauche <= droite) trame.Marquer({gauche, haut, droite + 1, bas + 1});
    }
  };
  ParcourirBandes(vue, trame, ombres, [&](const TColonne& bord, const TColonne& milieu, int n) {
    if (journal)
      points(bord, milieu, n, std::true_type{});
    else
      points(bord, milieu, n, std::false_type{});
  });
}
