// SPDX-License-Identifier: MIT
// The point renderer: which grid points it draws and in which colours.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "faux_vue.h"
#include "render/perspective/vue.h"
#include "terrain/parametres.h"
#include "terrain/surface.h"

namespace {

using Points = Rendu;

// With zoom 10 every grid point of a flat Taille 8 lands on its own pixel,
// so each pixel drawn tells which grid point it shows.
TEST_F(Points, DrawsCornerP1OfEveryCellNeitherRowTailleNorOneEdgeColumn) {
  GrillePlate(8, 0);
  hote = FauxHote(200, 200);
  Lumiere = {0.0f, 0.867365f, 0.497657f};
  TJournal journal;
  rendu.Journaliser(&journal);
  // At 30 degrees the cosine is positive and P1 is the cell's higher column, so column 0 is
  // missing; at 200 and -120 it is negative and column 8 is missing. With reg 2 the step S is 2,
  // which moves the nearest column drawn to 2 or 6.
  struct { float azimut; int16_t reg; int premiereColonne, derniereColonne; } const cas[] = {
      {30, 3, 1, 8}, {200, 3, 0, 7}, {30, 2, 2, 8}, {-120, 2, 0, 6}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.azimut);
    // Same settings and image size as the pass below, or Ecran would place the grid points on
    // other pixels than the renderer does.
    const TVue vue = PreparerVue(c.reg, c.azimut, 30, 10, 200, 200);
    std::map<std::pair<int, int>, std::pair<int, int>> grille;  // pixel -> (row, column)
    for (int r = 0; r <= 8; ++r)
      for (int k = 0; k <= 8; ++k) {
        const TPoint p = Ecran(vue, r, k);
        // emplace reports false when the pixel is already taken. Two grid points on one pixel
        // would make the lookup below ambiguous, so the case stops there.
        ASSERT_TRUE(grille.emplace(std::make_pair(p.x, p.y), std::make_pair(r, k)).second);
      }
    journal.clear();
    rendu.DessinPoints(c.reg, c.azimut, 30, 10, -100000);
    std::set<std::pair<int, int>> dessines;
    for (const TFacette& f : journal) {
      ASSERT_EQ(f.n, 1);
      const auto it = grille.find({f.p[0].x, f.p[0].y});
      ASSERT_NE(it, grille.end());
      dessines.insert(it->second);
      EXPECT_NE(hote.Pixel(f.p[0].x, f.p[0].y), clBlack);
    }
    std::set<std::pair<int, int>> attendus;
    // Rows stop at 8 - S because P1 is on the lower row of its cell. With S = 2 that leaves rows
    // 0, 2, 4, 6 and four columns: 16 points.
    for (int r = 0; r <= 8 - vue.S; r += vue.S)
      for (int k = c.premiereColonne; k <= c.derniereColonne; k += vue.S) attendus.insert({r, k});
    EXPECT_EQ(dessines, attendus);
    // The set hides repeats; equal sizes show that no point was drawn twice.
    EXPECT_EQ(journal.size(), attendus.size());
    // Pixels between the points keep the black of the frame.
    size_t allumes = 0;
    for (TColor p : hote.image) allumes += p != clBlack;
    // hote is kept from one case to the next, so this also requires each pass to wipe the points
    // of the one before.
    EXPECT_EQ(allumes, attendus.size());
  }
}

TEST_F(Points, ColourIsTheFirstTrianglesShadeOrSeaAtCornerP2) {
  CommandeConstruction({1, 5, 70});
  Lumiere = {0.0f, 0.867365f, 0.497657f};
  struct { bool mer; int16_t niveau; float niveauPasse; } const cas[] = {
      {true, 0, 0}, {true, 25, 25}, {false, 0, -100000}, {false, 0, 0}, {true, 400, 400}};
  TJournal journal;
  rendu.Journaliser(&journal);
  for (const auto& c : cas) {
    SCOPED_TRACE(c.niveauPasse);
    PreparerSurface(c.mer, c.niveau);
    // Cosines of opposite sign, so the traversal is checked in both directions.
    for (float azimut : {30.0f, 160.0f}) {
      journal.clear();
      const uint32_t graine = Graine;
      rendu.DessinPoints(5, azimut, 30, 3, c.niveauPasse);
      const uint32_t apres = Graine;
      // Back to the state the pass started from: the expected facets take their sea blues from
      // Graine too, and match only if they make the same draws in the same order.
      Graine = graine;
      const TVue vue = PreparerVue(5, azimut, 30, 3, 120, 90);
      ASSERT_EQ(journal, FacettesAttendues(vue, 1, true, c.niveauPasse));
      EXPECT_EQ(Graine, apres);
      int mer = 0;
      for (const TFacette& f : journal) mer += EstMer(f.couleur);
      if (c.niveauPasse == -100000) {
        // A level of -100000 is below all the ground here, so no corner passes the sea test.
        EXPECT_EQ(mer, 0);
      }
      if (c.niveau == 400) {
        // At 400 everything is flooded: Taille 32 with reg 5 gives S = 1, so each of the 32 x 32
        // cells shows one sea point.
        EXPECT_EQ(mer, 32 * 32);
      }
      EXPECT_EQ(apres, GraineApres(graine, mer));  // one draw per sea point, none for land
    }
  }
}

TEST_F(Points, ZoomZeroPutsEveryPointOnTheCentreOfTheImage) {
  GrillePlate(4, -30);
  // The centre is half of each dimension, halves rounded to even: 591 / 2 = 295.5 gives 296, 441 /
  // 2 = 220.5 gives 220, and a height of 1 gives 0.5, hence 0.
  struct { int largeur, hauteur, cx, cy; } const cas[] = {
      {591, 441, 296, 220}, {301, 303, 150, 152}, {303, 301, 152, 150}, {2, 1, 1, 0}};
  TJournal journal;
  rendu.Journaliser(&journal);
  for (const auto& c : cas) {
    hote = FauxHote(c.largeur, c.hauteur);
    journal.clear();
    rendu.DessinPoints(2, 30, 30, 0, -100000);
    // Taille 4 with reg 2 has 4 x 4 cells, one point each, even though all share a pixel.
    ASSERT_EQ(journal.size(), 16u);
    for (const TFacette& f : journal) {
      EXPECT_EQ(f.p[0].x, c.cx) << c.largeur;
      EXPECT_EQ(f.p[0].y, c.cy) << c.hauteur;
    }
  }
}

TEST_F(Points, PointsOnOnePixelShowTheLastOneDrawn) {
  CommandeConstruction({1, 4, 70});
  PreparerSurface(true, 0);
  Lumiere = {0.0f, 0.867365f, 0.497657f};
  TJournal journal;
  rendu.Journaliser(&journal);
  rendu.DessinPoints(4, 30, 30, 0, 0);  // zoom 0: all on the centre (60, 45)
  ASSERT_EQ(journal.size(), 256u);
  for (int y = 0; y < 90; ++y)
    for (int x = 0; x < 120; ++x) {
      // All 256 points (16 x 16 cells) land on the same pixel, so only the last journal entry may
      // remain visible; the rest of the image must stay black.
      ASSERT_EQ(hote.Pixel(x, y), x == 60 && y == 45 ? journal.back().couleur : clBlack);
    }
}

TEST_F(Points, Pictures) {
  struct { TReglages r; uint64_t empreinte; } const cas[] = {
      {{6, 6}, 5767589325691979361u},
      {{6, 6, 200, 45, true, 40}, 10597398963569653224u},
      {{7, 7, 30, 30, false}, 572084065489014427u},
      {{5, 4, -30, 70, true, -10}, 11681313089740909344u},
  };
  source.mode = TModeDessin::Points;
  for (const auto& c : cas) {
    // The hash covers the picture as a whole and the message gives only the index of the case, so
    // a failure tells which settings changed, not which pixels.
    EXPECT_EQ(EmpreintePasse(c.r), c.empreinte) << static_cast<int>(&c - cas);
  }
}

}  // namespace
