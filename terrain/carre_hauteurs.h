// SPDX-License-Identifier: MIT
// A read-only square of heights: the landscape itself or a refinement of it.
#pragma once

#include <cstddef>

struct CarreHauteurs {
  const float* cellules = nullptr;  // row 0 first, column 0 first in each row
  int taille = 0;                   // side in grid steps: taille + 1 points a side
  std::ptrdiff_t pas = 0;           // cells from one row to the next

  float operator()(int r, int c) const { return cellules[r * pas + c]; }
};

// Rows and columns 0..Taille of Altitudes, read in place.
CarreHauteurs CarreAltitudes();
