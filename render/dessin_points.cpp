// SPDX-License-Identifier: MIT
// The point renderer: one pixel per cell, at its corner P1, in the colour of
// the cell's first triangle.
#include <algorithm>
#include <cstdint>

#include "render/couleurs_points.h"
#include "render/ecrire_points.h"
#include "render/parcours.h"
#include "render/passe.h"
#include "render/perspective/vue.h"

// The strips of ParcourirBandes, by runs of cells: the pixels are written
// straight into the frame, and the changed area is given to the frame as a
// few zones per strip, before the strip is shown.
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
  TOmbres ombres(vue.S, vue.D);
  ParcourirBandes(vue, trame, ombres, [&](const TColonne& bord, const TColonne& milieu, int n) {
    // A strip's points run along a slanted line across the picture: small
    // zones along it, rather than the box around it, say what changed. One
    // zone per run of cells. A run's colours are taken first (the sea draws
    // and the shades, in order), then its points written.
    constexpr int kParZone = 64;
    for (int debut = 1; debut <= n; debut += kParZone) {
      const int fin = std::min(n, debut + kParZone - 1);
      TColor couleurs[kParZone];
      CouleursPoints(bord, milieu, debut, fin, plan, ombres, couleurs);
      const TEcran* ecran = &bord.ecran[debut - 1];
      const TRect zone = EcrirePoints(ecran, couleurs, fin - debut + 1, pixels, largeur, hauteur);
      if (!zone.Vide()) trame.Marquer(zone);
      if (journal)
        for (int i = 0; i <= fin - debut; ++i) journal->push_back({couleurs[i], 1, {{ecran[i].X, ecran[i].Y}, {}, {}}});
    }
  });
}
