// SPDX-License-Identifier: MIT
// The random source's sequences.
#include <gtest/gtest.h>

#include "terrain/alea.h"
#include "depart.h"

using Alea = DepuisDemarrage;

TEST_F(Alea, StepsFromZeroAndOne) {
  EXPECT_EQ(Graine, 0u);
  AleaReel();
  EXPECT_EQ(Graine, 1u);
  struct { uint32_t etat; int32_t tirage; } const suite[] = {
      {134775814u, 0}, {3698175007u, 25}, {870078620u, 6}};
  for (const auto& pas : suite) {
    EXPECT_EQ(AleaEntier(30), pas.tirage);
    EXPECT_EQ(Graine, pas.etat);
  }
}

TEST_F(Alea, RealDrawIsStateTimesTwoToMinus32) {
  Graine = 1;
  EXPECT_EQ(AleaReel(), 134775814.0 / 4294967296.0);
  Graine = 1298181734u;  // steps to 2^32 - 1, the largest state
  EXPECT_EQ(AleaReel(), 1.0 - 0x1p-32);
  EXPECT_EQ(Graine, 4294967295u);
}

TEST_F(Alea, IntegerDrawReachesBothEndsOfItsRange) {
  // AleaEntier(n) is floor(state * n / 2^32) of the stepped state: state 0
  // gives 0, the largest state n - 1, the middle state n / 2.
  struct {
    uint32_t avant;  // steps to...
    uint32_t apres;
    int32_t n;
    int32_t tirage;
  } const cas[] = {
      {649090867u, 0u, 30, 0},
      {649090867u, 0u, 2147483647, 0},
      {1298181734u, 4294967295u, 1, 0},
      {1298181734u, 4294967295u, 2, 1},
      {1298181734u, 4294967295u, 30, 29},
      {1298181734u, 4294967295u, 2147483647, 2147483646},
      {2796574515u, 2147483648u, 30, 15},
  };
  for (const auto& c : cas) {
    Graine = c.avant;
    EXPECT_EQ(AleaEntier(c.n), c.tirage) << "n " << c.n << " state " << c.apres;
    EXPECT_EQ(Graine, c.apres);
  }
}
