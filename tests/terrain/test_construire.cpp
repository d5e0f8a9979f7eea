// SPDX-License-Identifier: MIT
// The generator, bit for bit on the known landscapes and their properties.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "terrain/alea.h"
#include "terrain/construire.h"
#include "terrain/grille.h"
#include "terrain/surface.h"
#include "depart.h"

namespace {

using Lignes = std::vector<std::vector<float>>;

// Copies the (t + 1) by (t + 1) cells in use: a landscape of size t has t steps a side, so t + 1
// heights. Cells beyond that square are left out.
Lignes Carre(int t) {
  Lignes l(t + 1, std::vector<float>(t + 1));
  for (int r = 0; r <= t; ++r)
    for (int c = 0; c <= t; ++c) l[r][c] = Altitudes[r][c];
  return l;
}

// Sets the globals by hand, without CommandeConstruction: relief goes in as it is, with no
// division by ten. Construire also takes the size as an argument, so both must agree with 1 <<
// iter.
void Construit(int16_t iter, int16_t numero, int16_t relief) {
  Relief = relief;
  NbIterations = iter;
  Taille = static_cast<int16_t>(1 << iter);
  Construire(iter, numero, Taille);
}

}  // namespace

using Generation = DepuisDemarrage;

// With 2 steps a side there are five draws. The last state, 2884733762, is 0.6717 of 2^32, and -7
// + 14 * 0.6717 = 2.40 gives the centre's 2.
TEST_F(Generation, SmallLandscapesBitForBit) {
  struct {
    int16_t iter;
    Lignes lignes;
    uint32_t graine;  // 0: not checked
  } const cas[] = {
      {1, {{0, 5, 0}, {-7, 2, -4}, {0, -3, 0}}, 2884733762u},
      {2,
       {{0, 0, 10, 2, 0}, {-9, -4, 6, 6, -10}, {-13, -5, 5, -3, -8}, {-13, -7, 5, 7, 0}, {0, -3, -6, -5, 0}},
       0},
  };
  for (const auto& c : cas) {
    ReinitialiserTerrain();
    Construit(c.iter, 1, 7);
    EXPECT_EQ(Carre(Taille), c.lignes) << "iterations " << c.iter;
    if (c.graine) {
      EXPECT_EQ(Graine, c.graine);
    }
  }
}

// The same draw is the -7 at row 1, column 0 of the smallest landscape above; Hasard rounds to a
// whole number and steps the state once.
TEST_F(Generation, FirstDrawOfTheSmallestLandscape) {
  Graine = 1;
  EXPECT_EQ(Hasard(-7.0f, 7.0f), -7.0f);  // -7 + 14u = -6.5607...
  EXPECT_EQ(Graine, 134775814u);
}

TEST_F(Generation, DefaultLandscape) {
  Construit(7, 1, 7);
  // The first level draws within 7 * 64 = 448 either way around the corners' 0: -448 + 896 *
  // 0.03138 = -419.9, hence -420 at the first cell.
  struct { int r, c; float h; } const premierNiveau[] = {
      {64, 0, -420}, {0, 64, 323}, {64, 128, -266}, {128, 64, -203}, {64, 64, 154}};
  for (const auto& p : premierNiveau) EXPECT_EQ(Altitudes[p.r][p.c], p.h) << p.r << "," << p.c;
  double somme = 0;
  // Starting from 0 hides nothing, since the corners are at 0.
  float bas = 0, haut = 0;
  for (int r = 0; r <= 128; ++r)
    for (int c = 0; c <= 128; ++c) {
      const float h = Altitudes[r][c];
      somme += h;
      bas = std::min(bas, h);
      haut = std::max(haut, h);
      EXPECT_EQ(h, std::nearbyint(h));
    }
  // Whole heights add up exactly in a double, so the sum can be compared with ==.
  EXPECT_EQ(somme, -591052.0);
  EXPECT_EQ(bas, -458.0f);
  EXPECT_EQ(haut, 346.0f);
  EXPECT_EQ(Graine, 2445335050u);
}

TEST_F(Generation, DrawCountAndCornersForEverySize) {
  // (T + 1)^2 - 4 draws from the seed 1: the state each count of draws leaves.
  const struct {
    int16_t iter;
    uint32_t graine;
  } cas[] = {{0, 1u},           {1, 2884733762u}, {2, 3625686706u}, {3, 3368094266u}, {4, 3389616362u},
             {5, 3830234314u}, {6, 3568488074u}, {7, 2445335050u}, {8, 75796746u},   {9, 564821770u}};
  for (const auto& c : cas) {
    ReinitialiserTerrain();
    const int t = 1 << c.iter;
    Construit(c.iter, 1, 0);  // Relief 0: every cell is 0, the draws still happen
    // Sizes 2 and 128 end on the same states as with a relief of 7 above: the number of draws
    // doesn't depend on the relief.
    EXPECT_EQ(Graine, c.graine) << "iterations " << c.iter;
    for (int r = 0; r <= t; ++r)
      for (int c = 0; c <= t; ++c) ASSERT_EQ(Altitudes[r][c], 0.0f);
  }
}

TEST_F(Generation, SeedIsTheNumberSignExtended) {
  const struct {
    int16_t numero;
    uint32_t graine;
  } cas[] = {{-1, 4294967295u}, {5, 5u}, {-32768, 4294934528u}, {32767, 32767u}};
  for (const auto& c : cas) {
    Relief = 1;
    Construire(0, c.numero, 1);  // no level: only the seed and the corners
    // No draw follows the seeding, so Graine still holds the seed itself: -32768 becomes 2^32 -
    // 32768 = 4294934528.
    EXPECT_EQ(Graine, c.graine) << c.numero;
  }
}

TEST_F(Generation, IterationCountZeroSetsTheFourCorners) {
  // Filled with 9 so that the zeros checked below must have been written by Construire, and a
  // write past the square would show.
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) Altitudes[r][c] = 9;
  Relief = 7;
  Construire(0, 3, 1);
  EXPECT_EQ(Graine, 3u);
  EXPECT_EQ(Carre(1), (Lignes{{0, 0}, {0, 0}}));
  EXPECT_EQ(Altitudes[2][2], 9.0f);
}

TEST_F(Generation, ExtremesStayWithinTheBound) {
  Construit(9, 1, 100);
  float pire = 0;
  for (int r = 0; r <= 512; ++r)
    for (int c = 0; c <= 512; ++c) pire = std::max(pire, std::fabs(Altitudes[r][c]));
  // Each level adds at most the relief times its half step: 100 * (256 + 128 + ... + 1) = 100 *
  // 511 = 51100. The lower limit below keeps an almost flat landscape from passing.
  EXPECT_LE(pire, 51100.0f);
  EXPECT_GT(pire, 1000.0f);
}

TEST_F(Generation, SameNumbersSameLandscapeWhateverHappenedBetween) {
  Construit(7, 1, 7);
  const Lignes premier = Carre(128);
  for (int k = 0; k < 1000; ++k) AleaEntier(30);  // a sea renderer's draws
  // Overwrites part of the grid and changes the relief and the seed, so the last build can owe
  // nothing to the first.
  Construit(3, 9, 50);
  Construit(7, 1, 7);
  EXPECT_EQ(Carre(128), premier);
}

TEST_F(Generation, SmallerLandscapeLeavesTheLargerOnesCells) {
  Construit(9, 1, 7);
  PreparerSurface(true, 0);
  const float altitude = Altitudes[300][400];
  const float surface = Surface[300][400];
  Construit(7, 1, 7);
  PreparerSurface(false, 0);
  EXPECT_EQ(Altitudes[300][400], altitude);
  EXPECT_EQ(Surface[300][400], surface);
  // A corner of the smaller landscape, at height 0, where the larger one had an inner cell; a
  // surface of -0 also compares equal to 0.
  EXPECT_EQ(Surface[128][128], 0.0f);
}

TEST_F(Generation, HandsOverOnceAtTheEnd) {
  int appels = 0;
  FinConstruction = [&] {
    ++appels;
    EXPECT_EQ(Altitudes[64][64], 154.0f);  // heights in place before the hand-over
  };
  Construit(7, 1, 7);
  // The count is needed because the check inside the callback would go unnoticed if it never ran.
  EXPECT_EQ(appels, 1);
}
