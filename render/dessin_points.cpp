// The point renderer: one pixel per cell, at its corner P1, in the colour of
// the cell's first triangle.
#include "render/dessin_perspective.h"
#include "render/passe.h"

void TRendu::DessinPoints(int16_t reg, float azimut, float elevation, float g, float niveauMer) {
  TTrame trame(hote_);
  const TVue vue = PreparerVue(reg, azimut, elevation, g, trame.Largeur(), trame.Hauteur());
  TCanvas& canvas = trame.Canvas();
  TJournal* journal = journal_;
  const float plan = -niveauMer;
  TOmbres ombres;
  Parcourir(vue, trame, ombres,
            [&](const TPointGrille& p1, const TPointGrille& p2,
                const TPointGrille&, const TPointGrille& p4) {
              // The test corner is P2, not the drawn P1.
              const TColor couleur = p2.surface >= plan
                                         ? CouleurMer()
                                         : Vert(ombres.Triangle1(p1, p2, p4));
              canvas.SetPixel(p1.ecran.X, p1.ecran.Y, couleur);
              if (journal) journal->push_back({couleur, 1, {{p1.ecran.X, p1.ecran.Y}, {}, {}}});
            });
}
