// SPDX-License-Identifier: MIT
// Deriving Relief, NbIterations, Taille and the landscape number.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>

#include "terrain/alea.h"
#include "terrain/grille.h"
#include "terrain/parametres.h"
#include "depart.h"

// A tenth of the altitude, ties going to the even neighbour: 25 gives 2.5, then 2, while 35 gives
// 3.5, then 4.
TEST(Parametres, ReliefRoundsHalvesToEven) {
  struct { int32_t altitude; int16_t relief; } const cas[] = {
      {10, 1}, {1000, 100}, {25, 2}, {35, 4}, {15, 2}, {70, 7}, {45, 4}, {55, 6}, {14, 1}, {16, 2}};
  for (const auto& c : cas) EXPECT_EQ(ReliefDepuisAltitude(c.altitude), c.relief) << c.altitude;
  // Negative halves to even too, and the low 16 bits of a large quotient.
  struct { int32_t altitude; int16_t relief; } const autres[] = {
      {-5, 0}, {-15, -2}, {-25, -2}, {-14, -1}, {-16, -2}, {655365, 0}, {327675, -32768}, {-2147483647 - 1, 13107}};
  // Rounding comes before the cut to 16 bits: 327675 gives 32767.5, then 32768, which reads as
  // -32768; 655365 gives 65536.5, then 65536, whose low bits are 0.
  for (const auto& c : autres) EXPECT_EQ(ReliefDepuisAltitude(c.altitude), c.relief) << c.altitude;
}

#if LDBL_MANT_DIG == 64
// The whole-number form against the extended quotient and its rounding.
TEST(Parametres, ReliefCommeLeQuotientEtendu) {
  // Twelve altitudes in a row at each stop cover every last digit, ties included. The 64-bit
  // counter lets a + k pass the int32_t limits before the clamp brings it back.
  for (int64_t a = -2147483648LL; a <= 2147483647LL; a += 4999) {
    for (int64_t k = 0; k < 12; ++k) {
      const int32_t altitude = static_cast<int32_t>(std::clamp<int64_t>(a + k, INT32_MIN, INT32_MAX));
      ASSERT_EQ(ReliefDepuisAltitude(altitude),
                static_cast<int16_t>(std::llrintl(static_cast<long double>(altitude) / 10.0L)))
          << altitude;
    }
  }
}
#endif

// Going past 32767 wraps round: 40000 - 65536 = -25536, and 70000 - 65536 = 4464.
TEST(Parametres, NumberKeepsItsLow16Bits) {
  struct { int32_t numero; int16_t utilise; } const cas[] = {
      {1, 1}, {65537, 1}, {70000, 4464}, {40000, -25536}, {-1, -1}, {32768, -32768}, {0, 0},
      {2147483647, -1}, {-2147483647 - 1, 0}};
  for (const auto& c : cas) EXPECT_EQ(NumeroQuelvan(c.numero), c.utilise) << c.numero;
}

TEST(Parametres, SizeIsTwoToTheIterations) {
  for (int16_t n = 0; n <= 9; ++n) EXPECT_EQ(TailleDepuisIterations(n), 1 << n);
}

using Commande = DepuisDemarrage;

TEST_F(Commande, DefaultsGiveSevenSevenAnd128) {
  // A list instead of a flag, so that a second call of the callback would fail the test too.
  std::vector<int16_t> regularite;
  // Starts at -1 because the expected value is 0: a callback that never ran can't pass for one
  // that saw Taille unset.
  int16_t tailleAuReglage = -1;
  CommandeConstruction({1, 7, 70}, [&](int16_t n) {
    regularite.push_back(n);
    tailleAuReglage = Taille;  // the regularity is set before Taille
  });
  EXPECT_EQ(Relief, 7);
  EXPECT_EQ(NbIterations, 7);
  EXPECT_EQ(Taille, 128);
  EXPECT_EQ(regularite, std::vector<int16_t>{7});
  EXPECT_EQ(tailleAuReglage, 0);
  EXPECT_EQ(Altitudes[64][64], 154.0f);
}

// 65537 = 65536 + 1 keeps only its low 16 bits, 1, so both commands seed alike; the equal final
// state shows that the draws matched to the end.
TEST_F(Commande, NumbersApartBy65536GiveTheSameLandscape) {
  CommandeConstruction({1, 5, 300});
  const float a = Altitudes[16][16];
  const uint32_t g = Graine;
  CommandeConstruction({65537, 5, 300});
  EXPECT_EQ(Altitudes[16][16], a);
  EXPECT_EQ(Graine, g);
}

TEST_F(Commande, StartUpStateIsAllZero) {
  EXPECT_EQ(Taille, 0);
  EXPECT_EQ(NbIterations, 0);
  EXPECT_EQ(Relief, 0);
  // Goes over the whole grid, not just the square in use, which is a single cell while Taille is
  // 0.
  for (int r = 0; r < kCoteGrille; ++r)
    for (int c = 0; c < kCoteGrille; ++c) {
      ASSERT_EQ(Altitudes[r][c], 0.0f);
      ASSERT_EQ(Surface[r][c], 0.0f);
    }
}
