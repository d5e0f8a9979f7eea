// SPDX-License-Identifier: MIT
// The sea pass.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "terrain/grille.h"
#include "terrain/parametres.h"
#include "terrain/surface.h"
#include "depart.h"

using Mer = DepuisDemarrage;

TEST_F(Mer, EachCellIsTheNegatedLargerOfHeightAndLevel) {
  CommandeConstruction({1, 7, 70});  // heights -458..346
  // With heights from -458 to 346, a level of 347 floods every cell and -459 none; the int16_t
  // extremes do the same from further out.
  struct { bool mer; int16_t niveau; } const cas[] = {
      {false, 0}, {true, 0}, {true, 347}, {true, -459}, {true, 100}, {true, -32768}, {true, 32767}};
  for (const auto& c : cas) {
    PreparerSurface(c.mer, c.niveau);
    for (int r = 0; r <= 128; ++r)
      for (int k = 0; k <= 128; ++k) {
        const float h = Altitudes[r][k];
        // The level is converted to float before the minus sign, so -32768 gives 32768, which an
        // int16_t couldn't hold.
        const float attendu = c.mer && c.niveau >= h ? -static_cast<float>(c.niveau) : -h;
        ASSERT_EQ(Surface[r][k], attendu) << c.mer << " " << c.niveau << " at " << r << "," << k;
      }
  }
}

TEST_F(Mer, FlatSeaAboveEverythingAndNoSeaBelowEverything) {
  CommandeConstruction({1, 7, 70});
  PreparerSurface(true, 347);
  for (int r = 0; r <= 128; ++r)
    for (int c = 0; c <= 128; ++c) ASSERT_EQ(Surface[r][c], -347.0f);
  PreparerSurface(true, -459);
  // Copied row by row, since the grid's rows are longer than the 129 cells in use. Comparing bytes
  // is stricter than ==, as it tells -0 from 0.
  float sansMer[129][129];
  for (int r = 0; r <= 128; ++r) std::memcpy(sansMer[r], Surface[r], sizeof sansMer[r]);
  PreparerSurface(false, 0);
  for (int r = 0; r <= 128; ++r) ASSERT_EQ(std::memcmp(sansMer[r], Surface[r], sizeof sansMer[r]), 0);
}

// No landscape is built: Taille is still 0 from the start-up state, so the square in use is the
// one cell written here.
TEST_F(Mer, ALevelOfMinus32768IsNegatedAsAWholeNumber) {
  Altitudes[0][0] = -40000;  // below the level: sea
  PreparerSurface(true, -32768);
  EXPECT_EQ(Surface[0][0], 32768.0f);
  Altitudes[0][0] = -32768;  // exactly at the level: sea
  PreparerSurface(true, -32768);
  EXPECT_EQ(Surface[0][0], 32768.0f);
  Altitudes[0][0] = -32767;  // above it: land
  PreparerSurface(true, -32768);
  EXPECT_EQ(Surface[0][0], 32767.0f);
}

TEST_F(Mer, TouchesOnlyTheSquareInUse) {
  CommandeConstruction({1, 9, 70});
  PreparerSurface(true, 0);
  // Row 200, column 300 lies inside the 513-cell square but outside the 129-cell one that follows.
  const float horsCarre = Surface[200][300];
  CommandeConstruction({2, 7, 70});
  PreparerSurface(false, 0);
  EXPECT_EQ(Surface[200][300], horsCarre);
  // Row 128 is the last in use: the pass must include it, as a size of 128 means 129 rows.
  for (int c = 0; c <= 128; ++c) EXPECT_EQ(Surface[128][c], -Altitudes[128][c]);
}

// The sea is written to Surface alone and the heights stay in Altitudes, so the land comes back
// byte for byte without building again.
TEST_F(Mer, SwitchingTheSeaOffRestoresTheLand) {
  CommandeConstruction({1, 7, 70});
  PreparerSurface(false, 0);
  float terre[129][129];
  for (int r = 0; r <= 128; ++r) std::memcpy(terre[r], Surface[r], sizeof terre[r]);
  PreparerSurface(true, 200);
  PreparerSurface(false, 0);
  for (int r = 0; r <= 128; ++r) ASSERT_EQ(std::memcmp(terre[r], Surface[r], sizeof terre[r]), 0);
}
