// SPDX-License-Identifier: MIT
// The cells of a strip counted directly against the strip's walk, over every
// step a traversal allows (S >= 1; the walk never ends for S = 0) and every
// grid side around the grid's capacity.
#include <gtest/gtest.h>

#include <cstdint>

#include "render/parcours.h"
#include "terrain/grille.h"

TEST(CellulesBandeDirect, EqualsTheWalkForEveryStepAndSide) {
  for (int taille = -3; taille <= kCoteGrille + 3; ++taille) {
    Taille = static_cast<int16_t>(taille);
    for (int s = 1; s <= 2 * kCoteGrille; ++s) {
      const int16_t S = static_cast<int16_t>(s);
      ASSERT_EQ(CellulesBandeDirect(S), CellulesBande(S)) << "S " << s << " Taille " << taille;
    }
  }
  ReinitialiserTerrain();
}
