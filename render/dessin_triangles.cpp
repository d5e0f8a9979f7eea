// SPDX-License-Identifier: MIT
// The triangle renderer: two flat-shaded triangles per cell, with or without sea.
#include "render/parcours.h"
#include "render/passe.h"
#include "render/perspective/mer.h"
#include "render/perspective/vue.h"

namespace {

// Nineteen squares of green 20 to 200 along the top edge, under the landscape.
void EchelleVerte(TCanvas& canvas) {
  for (int i = 2; i <= 20; ++i) {
    canvas.Brush.Color = static_cast<TColor>(i) * 2560u;
    canvas.FillRect({10 * i, 0, 10 * i + 10, 10});
  }
}

inline void Triangle(TCanvas& canvas, TJournal* journal, TColor couleur, TEcran a, TEcran b, TEcran c) {
  canvas.Pen.Color = couleur;
  canvas.Brush.Color = couleur;
  const TPoint points[3] = {{a.X, a.Y}, {b.X, b.Y}, {c.X, c.Y}};
  canvas.Polygon(points, 3);
  if (journal) journal->push_back({couleur, 3, {points[0], points[1], points[2]}});
}

// The sea test of a triangle reads its test corner's Surface value.
template <bool AvecMer>
void Triangles(THoteDessin& hote, TJournal* journal, int16_t reg, float azimut, float elevation,
               float g, float niveauMer) {
  TTrame trame(hote);
  const TVue vue = PreparerVue(reg, azimut, elevation, g, trame.Bitmap().Width(), trame.Bitmap().Height());
  TCanvas& canvas = trame.Canvas();
  EchelleVerte(canvas);
  const float plan = -niveauMer;
  TOmbres ombres(vue.S);
  // The cell (I, J) has corners P1 = (J - S, I - D), P2 = (J, I - D),
  // P3 = (J - S, I), P4 = (J, I): k - 1 and k of the old edge and the new.
  ParcourirBandes(vue, trame, ombres, [&](const TColonne& bord, const TColonne& milieu, int n) {
    for (int k = 1; k <= n; ++k) {
      TColor couleur;
      if (AvecMer && bord.surface[k] >= plan) {
        couleur = CouleurMer();
      } else {
        couleur = Vert(ombres.Triangle1(bord, milieu, k));
      }
      Triangle(canvas, journal, couleur, bord.ecran[k - 1], bord.ecran[k], milieu.ecran[k]);
      if (AvecMer && milieu.surface[k - 1] >= plan) {
        couleur = CouleurMer();
      } else {
        couleur = Vert(ombres.Triangle2(bord, milieu, k));
      }
      Triangle(canvas, journal, couleur, bord.ecran[k - 1], milieu.ecran[k - 1], milieu.ecran[k]);
    }
  });
}

}  // namespace

void TRendu::DessinTriangles(int16_t reg, float azimut, float elevation, float g) {
  Triangles<false>(hote_, journal_, reg, azimut, elevation, g, 0.0f);
}

void TRendu::DessinTrianglesMer(int16_t reg, float azimut, float elevation, float g,
                                float niveauMer) {
  Triangles<true>(hote_, journal_, reg, azimut, elevation, g, niveauMer);
}
