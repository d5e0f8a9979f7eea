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

TEST_F(Alea, IntegerDrawCoversItsRange) {
  // AleaEntier(n) is floor(state * n / 2^32): the extremes of the state map
  // to 0 and n - 1.
  for (int32_t n : {1, 2, 30, 2147483647}) {
    Graine = 0xFFFFFFFFu;  // steps to 0xFFFFFFFF * 134775813 + 1
    const int32_t v = AleaEntier(n);
    EXPECT_GE(v, 0);
    EXPECT_LT(v, n);
    EXPECT_EQ(v, static_cast<int32_t>((static_cast<uint64_t>(Graine) * static_cast<uint64_t>(n)) >> 32));
  }
}
