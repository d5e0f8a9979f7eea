// The triangle renderer: two flat-shaded triangles per cell, with or without sea.
#include "render/dessin_perspective.h"
#include "render/passe.h"

namespace {

// Nineteen squares of green 20 to 200 along the top edge, under the landscape.
void EchelleVerte(TCanvas& canvas) {
  for (int i = 2; i <= 20; ++i) {
    canvas.Brush.Color = static_cast<TColor>(i) * 2560u;
    canvas.FillRect({10 * i, 0, 10 * i + 10, 10});
  }
}

inline void Triangle(TCanvas& canvas, TJournal* journal, TColor couleur, const TPointGrille& a,
              const TPointGrille& b, const TPointGrille& c) {
  canvas.Pen.Color = couleur;
  canvas.Brush.Color = couleur;
  const TPoint points[3] = {{a.ecran.X, a.ecran.Y}, {b.ecran.X, b.ecran.Y}, {c.ecran.X, c.ecran.Y}};
  canvas.Polygon(points, 3);
  if (journal) journal->push_back({couleur, 3, {points[0], points[1], points[2]}});
}

// The sea test of a triangle reads its test corner's Surface value.
template <bool AvecMer>
void Triangles(HoteDessin& hote, TJournal* journal, int16_t reg, float azimut, float elevation,
               float g, float niveauMer) {
  TTrame trame(hote);
  const TVue vue = PreparerVue(reg, azimut, elevation, g, trame.Largeur(), trame.Hauteur());
  TCanvas& canvas = trame.Canvas();
  EchelleVerte(canvas);
  const float plan = -niveauMer;
  TOmbres ombres;
  Parcourir(vue, trame, ombres,
            [&](const TPointGrille& p1, const TPointGrille& p2,
                const TPointGrille& p3, const TPointGrille& p4) {
              TColor couleur;
              if (AvecMer && p2.surface >= plan) {
                couleur = CouleurMer();
              } else {
                couleur = Vert(ombres.Triangle1(p1, p2, p4));
              }
              Triangle(canvas, journal, couleur, p1, p2, p4);
              if (AvecMer && p3.surface >= plan) {
                couleur = CouleurMer();
              } else {
                // P1, P4, P3 turns this normal to the same side as the first one's.
                couleur = Vert(ombres.Triangle2(p1, p4, p3));
              }
              Triangle(canvas, journal, couleur, p1, p3, p4);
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
