// SPDX-License-Identifier: MIT
// The point renderer's pass against the shared traversal drawn cell by cell,
// frame by frame, with passes of other steps and nested changes in between.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "faux_vue.h"
#include "render/exact/lumiere.h"
#include "render/parcours.h"
#include "render/perspective/mer.h"
#include "terrain/alea.h"
#include "terrain/parametres.h"
#include "terrain/surface.h"

namespace {

// The pass as the traversal states it: one SetPixel per cell, each shade
// computed afresh (no memory of shades).
void PointsLitteraux(THoteDessin& hote, int16_t reg, float azimut, float elevation, float g, float niveauMer) {
  TTrame trame(hote);
  const TVue vue = PreparerVue(reg, azimut, elevation, g, trame.Bitmap().Width(), trame.Bitmap().Height());
  TCanvas& canvas = trame.Canvas();
  const float plan = -niveauMer;
  TOmbres ombres(vue.S);
  ParcourirBandes(vue, trame, ombres, [&](const TColonne& bord, const TColonne& milieu, int n) {
    for (int k = 1; k <= n; ++k) {
      const TColor couleur = bord.surface[k] >= plan ? CouleurMer()
                                                     : Vert(OmbreFacette(bord, k - 1, bord, k, milieu, k, vue.S));
      canvas.SetPixel(bord.ecran[k - 1].X, bord.ecran[k - 1].Y, couleur);
    }
  });
}

enum class Imbrique { Rien, PasseAutreRegle, TailleGrandit, SurfaceEtLumiere };

struct Cas {
  int16_t reg;
  float azimut, elevation, g, niveau;
  Imbrique imbrique;
};

// Everything the host saw: each frame's hash and changed area, and the
// random source at the end (the sea draws, in number and order).
struct Trace {
  std::vector<uint64_t> images;
  std::vector<TRect> modifies;
  uint32_t graine = 0;
};

using PointsRapides = Rendu;

TEST_F(PointsRapides, EveryFrameEqualsTheCellByCellTraversal) {
  const Cas cas[] = {
      {7, 30, 30, 1, 0, Imbrique::Rien},
      {5, 200, 45, 2.5f, 40, Imbrique::Rien},
      {7, 30, 30, 1, 0, Imbrique::PasseAutreRegle},  // the shades of another S, D in between
      {6, -120, 70, 3, -10, Imbrique::SurfaceEtLumiere},
      {7, 75, 20, 1.5f, 0, Imbrique::TailleGrandit},
      {4, 310, 10, 40, 0, Imbrique::Rien},  // far out of the frame, partly
      {7, 30, 30, 0, 0, Imbrique::Rien},    // all on the centre
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(static_cast<int>(&c - cas));
    auto passe = [&](bool litterale) {
      ReinitialiserTerrain();
      CommandeConstruction({1, 7, 70});
      PreparerSurface(true, 0);  // the heights a pass draws: negated, sea flooded
      Lumiere = {0.0f, 0.867365f, 0.497657f};
      Trace trace;
      hote = FauxHote(160, 120);
      hote.messages = [&](int presentation) {
        trace.images.push_back(Empreinte(hote.image));
        if (presentation != 10) return;
        switch (c.imbrique) {
          case Imbrique::Rien:
            break;
          case Imbrique::PasseAutreRegle: {  // drawn the same way as the outer pass, and compared
            FauxHote autre(160, 120);
            TRendu imbrique(source, autre);
            if (litterale)
              PointsLitteraux(autre, 6, 30, 30, 1, 0);
            else
              imbrique.DessinPoints(6, 30, 30, 1, 0);
            trace.images.push_back(Empreinte(autre.image));
            break;
          }
          case Imbrique::TailleGrandit:  // rows beyond the old Taille, Surface untouched
            Taille = 256;
            break;
          case Imbrique::SurfaceEtLumiere:
            for (int r = 0; r <= Taille; ++r)
              for (int k = 0; k <= Taille; ++k) Surface[r][k] = Surface[r][k] * 0.5f - 3;
            ++GenerationSurface;
            Lumiere = {0.3f, 0.6f, 0.74f};
            break;
        }
      };
      if (litterale)
        PointsLitteraux(hote, c.reg, c.azimut, c.elevation, c.g, c.niveau);
      else
        rendu.DessinPoints(c.reg, c.azimut, c.elevation, c.g, c.niveau);
      trace.modifies = hote.modifies;
      trace.graine = Graine;
      return trace;
    };
    const Trace attendue = passe(true);
    const Trace obtenue = passe(false);
    ASSERT_GT(attendue.images.size(), 10u);
    EXPECT_EQ(obtenue.images, attendue.images);
    ASSERT_EQ(obtenue.modifies.size(), attendue.modifies.size());
    for (size_t i = 0; i < attendue.modifies.size(); ++i) {
      const TRect& a = attendue.modifies[i];
      const TRect& o = obtenue.modifies[i];
      EXPECT_TRUE(a.Left == o.Left && a.Top == o.Top && a.Right == o.Right && a.Bottom == o.Bottom)
          << "frame " << i;
    }
    EXPECT_EQ(obtenue.graine, attendue.graine);
  }
  ReinitialiserTerrain();
}

// A pass keeps its shades for the next one with the same S, D and light:
// each pass of a row of views and lights draws what the literal traversal
// draws, and leaves the random source where it does.
TEST_F(PointsRapides, ShadesKeptFromTheLastPassOnlyForTheSameStepsAndLight) {
  struct Etape {
    int16_t reg;
    float azimut;
    TVecteur lumiere;
  };
  const TVecteur l1{0.0f, 0.867365f, 0.497657f}, l2{0.3f, 0.6f, 0.74f};
  const Etape etapes[] = {{7, 30, l1}, {7, 30, l1}, {7, 30, l2}, {7, 210, l2}, {6, 210, l2}, {7, 210, l2},
                          {7, 30, l1}};
  ReinitialiserTerrain();
  CommandeConstruction({1, 7, 70});
  PreparerSurface(true, 0);
  // The row changes D alone, then S alone.
  const TVue a = PreparerVue(7, 30, 30, 1, 160, 120), b = PreparerVue(7, 210, 30, 1, 160, 120),
             c = PreparerVue(6, 210, 30, 1, 160, 120);
  ASSERT_TRUE(a.S == b.S && a.D != b.D && b.D / b.S == c.D / c.S && b.S != c.S);
  for (const Etape& e : etapes) {
    SCOPED_TRACE(static_cast<int>(&e - etapes));
    Lumiere = e.lumiere;
    const uint32_t graine = Graine;
    hote = FauxHote(160, 120);
    rendu.DessinPoints(e.reg, e.azimut, 30, 1, 0);
    const uint32_t apres = Graine;
    Graine = graine;
    FauxHote litteral(160, 120);
    PointsLitteraux(litteral, e.reg, e.azimut, 30, 1, 0);
    EXPECT_EQ(Empreinte(hote.image), Empreinte(litteral.image));
    EXPECT_EQ(apres, Graine);
  }
  ReinitialiserTerrain();
}

}  // namespace
