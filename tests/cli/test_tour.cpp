// SPDX-License-Identifier: MIT
// The turntable: its azimuths, and its frames against pictures drawn one by one.
#include <gtest/gtest.h>

#include "../terrain/depart.h"
#include "fichiers/tour.h"

TEST(Tour, AzimuthsStepByTheNearestWholeDegreeHalvesToEvenWithinBounds) {
  struct {
    int32_t azimut;
    int k, n;
    int32_t attendu;
  } const cas[] = {
      {30, 0, 72, 30},    {30, 1, 72, 35},    {30, 71, 72, 25},    // 30 + 355 - 360
      {350, 1, 8, 35},    {360, 1, 2, 180},   {360, 0, 2, 360},    // a turn taken off above 360 only
      {-360, 5, 10, -180}, {-360, 9, 10, -36},
      {0, 1, 7, 51},      // 51.43
      {0, 1, 16, 22},     // 22.5: to the even 22
      {0, 3, 16, 68},     // 67.5: to the even 68
      {0, 5, 16, 112},    // 112.5
      {0, 359, 360, 359}, {1, 359, 360, 360},
  };
  for (const auto& c : cas) EXPECT_EQ(AzimutTour(c.azimut, c.k, c.n), c.attendu) << c.azimut << " " << c.k << "/" << c.n;
}
