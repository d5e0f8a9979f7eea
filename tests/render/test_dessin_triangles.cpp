// SPDX-License-Identifier: MIT
// The triangle renderer: traversal and shades against the literal rules, the
// sea and its random blues, the green scale, and pictures kept as hashes.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "faux_vue.h"
#include "render/perspective/vue.h"
#include "terrain/parametres.h"
#include "terrain/surface.h"

namespace {

using Triangles = Rendu;

TEST_F(Triangles, GreenScaleAlongTheTopEdge) {
  GrillePlate(2, 0);
  hote = FauxHote(240, 90);
  rendu.DessinTriangles(1, 30, 30, 0);  // zoom 0: the landscape shrinks to the centre
  for (int y = 0; y <= 10; ++y)
    for (int x = 0; x < 240; ++x) {
      const TColor attendu = y < 10 && x >= 20 && x < 210 ? Vert(x / 10 * 10) : clBlack;
      ASSERT_EQ(hote.Pixel(x, y), attendu) << x << "," << y;
    }
}

// Azimuths and the direction of their strips: down from column Taille when
// cos a >= 0 (also for +-90, whose cosine with 3.1415926 is just above 0).
TEST_F(Triangles, DrawsTheCellsOfTheTraversalWithTheirShadesAndSea) {
  CommandeConstruction({1, 4, 70});
  PreparerSurface(true, 0);
  Lumiere = {0.0f, 0.867365f, 0.497657f};
  struct { float azimut; bool descend; } const cas[] = {
      {0, true},      {90, true},    {-90, true},   {360, true},  {-360, true}, {30, true},
      {180, false},   {-180, false}, {270, false},  {-270, false}, {135, false},
  };
  TJournal journal;
  rendu.Journaliser(&journal);
  std::vector<size_t> tailles;
  hote.messages = [&](int) { tailles.push_back(journal.size()); };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.azimut);
    for (int reg : {4, 2}) {
      journal.clear();
      tailles.clear();
      const uint32_t graine = Graine;
      rendu.DessinTrianglesMer(static_cast<int16_t>(reg), c.azimut, 30, 5, 0);
      const uint32_t apres = Graine;
      const TVue vue = PreparerVue(static_cast<int16_t>(reg), c.azimut, 30, 5, 120, 90);
      EXPECT_EQ(vue.D < 0, c.descend);
      Graine = graine;
      const TJournal attendu = FacettesAttendues(vue, 3, true, 0);
      EXPECT_EQ(Graine, apres);
      ASSERT_EQ(journal, attendu);
      const int cellules = 16 / vue.S;
      ASSERT_EQ(tailles.size(), static_cast<size_t>(cellules));
      for (int i = 0; i < cellules; ++i) EXPECT_EQ(tailles[i], 2u * cellules * (i + 1));
      // The first strip starts at the corner on the side it comes from.
      EXPECT_EQ(journal[0].p[0].x, Ecran(vue, 0, c.descend ? 16 : 0).x);
    }
  }
}

TEST_F(Triangles, StripAndCellCounts) {
  GrillePlate(128, 0);
  struct { int16_t reg; int bandes; size_t triangles; } const cas[] = {
      {7, 128, 2u * 128 * 128}, {1, 2, 8}, {4, 16, 2u * 16 * 16}};
  TJournal journal;
  rendu.Journaliser(&journal);
  for (const auto& c : cas) {
    journal.clear();
    hote.presentations = 0;
    rendu.DessinTriangles(c.reg, 30, 30, 2.8125f);
    EXPECT_EQ(hote.presentations, c.bandes);
    EXPECT_EQ(journal.size(), c.triangles);
  }
}

TEST_F(Triangles, SeaBluesComeFromTheRandomSource) {
  GrillePlate(2, -10);  // sea at 20 floods everything
  // Graine 0 steps to 1: the draw is 0. Find a state whose draw is 29.
  uint32_t graine29 = 1;
  for (;; ++graine29) {
    Graine = graine29;
    if (AleaEntier(30) == 29) break;
  }
  struct { uint32_t graine; TColor couleur; } const cas[] = {{0, 5898240}, {graine29, 7798784}};
  TJournal journal;
  rendu.Journaliser(&journal);
  for (const auto& c : cas) {
    journal.clear();
    Graine = c.graine;
    rendu.DessinTrianglesMer(1, 30, 30, 10, 20);
    ASSERT_EQ(journal.size(), 8u);
    EXPECT_EQ(journal[0].couleur, c.couleur);
  }
}

TEST_F(Triangles, SeaAboveEverythingIsAllBlueTwoDrawsPerCell) {
  CommandeConstruction({1, 5, 70});
  PreparerSurface(true, 400);
  Lumiere = {0.0f, 0.867365f, 0.497657f};
  TJournal journal;
  rendu.Journaliser(&journal);
  const uint32_t graine = Graine;
  rendu.DessinTrianglesMer(5, 30, 30, 3, 400);
  ASSERT_EQ(journal.size(), 2u * 32 * 32);
  for (const TFacette& f : journal) ASSERT_TRUE(EstMer(f.couleur)) << f;
  EXPECT_EQ(Graine, GraineApres(graine, 2 * 32 * 32));
  // The flat plane at Surface = -400.
  Graine = graine;
  EXPECT_EQ(journal, FacettesAttendues(PreparerVue(5, 30, 30, 3, 120, 90), 3, true, 400));
}

// A shade that overflows ends the pass; the triangles before it are drawn,
// and Graine has made exactly their sea draws.
TEST_F(Triangles, AFaultAfterSeaDrawsLeavesGraineAsTheyLeftIt) {
  CommandeConstruction({1, 5, 70});
  PreparerSurface(true, 400);  // all sea
  for (int i = 8; i <= 24; ++i) Surface[i][16] = -3.0e38f;  // land whose facets overflow
  Lumiere = {0.0f, 0.867365f, 0.497657f};
  TJournal journal;
  rendu.Journaliser(&journal);
  const uint32_t graine = Graine;
  EXPECT_ANY_THROW(rendu.DessinTrianglesMer(5, 30, 30, 3, 400));
  ASSERT_GT(journal.size(), 0u);
  ASSERT_LT(journal.size(), 2u * 32 * 32);
  int mer = 0;
  for (const TFacette& f : journal) mer += EstMer(f.couleur) ? 1 : 0;
  EXPECT_EQ(Graine, GraineApres(graine, mer));
}

TEST_F(Triangles, SeaBelowEverythingDrawsThePictureWithoutSea) {
  CommandeConstruction({1, 5, 70});
  PreparerSurface(false, 0);
  Lumiere = {0.0f, 0.867365f, 0.497657f};
  TJournal avecMer, sansMer;
  rendu.Journaliser(&avecMer);
  const uint32_t graine = Graine;
  rendu.DessinTrianglesMer(5, 30, 30, 3, -1000);
  EXPECT_EQ(Graine, graine);
  const std::vector<TColor> image = hote.image;
  rendu.Journaliser(&sansMer);
  rendu.DessinTriangles(5, 30, 30, 3);
  EXPECT_EQ(avecMer, sansMer);
  EXPECT_EQ(image, hote.image);
  for (const TFacette& f : sansMer) ASSERT_FALSE(EstMer(f.couleur));
}

TEST_F(Triangles, TheSeaTestCornersAreP2AndP3) {
  // Taille 2, S 1, cos a >= 0: the first cell has P1 (0, 2), P2 (1, 2),
  // P3 (0, 1), P4 (1, 1). Land at height 10, one corner at the sea (0).
  struct { int r, c; bool bleu1, bleu2; } const cas[] = {
      {1, 2, true, false}, {0, 1, false, true}, {0, 2, false, false}, {1, 1, false, false}};
  TJournal journal;
  rendu.Journaliser(&journal);
  Lumiere = {0.0f, 0.867365f, 0.497657f};
  for (const auto& c : cas) {
    GrillePlate(2, -10);
    Surface[c.r][c.c] = 0;
    journal.clear();
    rendu.DessinTrianglesMer(1, 30, 30, 10, 0);
    ASSERT_EQ(journal.size(), 8u);
    EXPECT_EQ(EstMer(journal[0].couleur), c.bleu1) << c.r << "," << c.c;
    EXPECT_EQ(EstMer(journal[1].couleur), c.bleu2) << c.r << "," << c.c;
  }
}

TEST_F(Triangles, AnInterruptionDuringTheFirstStripKeepsScaleAndStrip) {
  CommandeConstruction({1, 5, 70});
  PreparerSurface(true, 0);
  TJournal journal;
  rendu.Journaliser(&journal);
  hote.messages = [](int) { Interrompu = true; };
  rendu.DessinTrianglesMer(5, 30, 30, 3, 0);
  EXPECT_EQ(hote.presentations, 1);
  EXPECT_EQ(journal.size(), 2u * 32);
  EXPECT_EQ(hote.Pixel(25, 5), Vert(20));
}

// Our own pictures, final frame hashed; any changed pixel shows here.
TEST_F(Triangles, Pictures) {
  struct { TReglages r; uint64_t empreinte; } const cas[] = {
      {{4, 4}, 4631153832419921359u},
      {{5, 5}, 17609777876650886605u},
      {{6, 6}, 3583369793136742499u},
      {{6, 3, 120, 50, false}, 8481220896198030802u},
      {{5, 5, 210, 10, true, 30}, 5000366912996813118u},
      {{6, 6, -60, 80, true, -20}, 17353966337858780288u},
      {{7, 7, 30, 30, true, 0, 591, 441}, 6653108067254609900u},
  };
  source.mode = TModeDessin::Triangles;
  for (const auto& c : cas) {
    EXPECT_EQ(EmpreintePasse(c.r), c.empreinte) << static_cast<int>(&c - cas);
  }
}

}  // namespace
