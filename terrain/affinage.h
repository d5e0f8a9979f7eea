// SPDX-License-Identifier: MIT
// Finer levels of the landscape in use, on a grid of its own.
#pragma once

#include <vector>

#include "terrain/carre_hauteurs.h"

inline constexpr int kAffinageMax = 3;  // 4097 points a side from 9 iterations

// A grid of side Taille * 2^K, allocated for one export and released with it.
struct GrilleAffinee {
  int taille = 0;
  std::vector<float> cellules;  // (taille + 1)^2, row by row

  CarreHauteurs Carre() const { return {cellules.data(), taille, taille + 1}; }
};

// The landscape as built (CarreConstruit: Altitudes before any erosion)
// refined by niveaux (0..kAffinageMax) levels:
// cells 2^K times smaller, heights counted in units 2^K times smaller, so
// every 2^K-th row and column holds the landscape's height times 2^K. The
// finer levels follow the construction's rule (the same cell order, single
// precision averages, amplitude Relief times the half-step) and draw from a
// copy of GraineConstruction: no pass drawn since changes them, and Graine is
// left as it is.
GrilleAffinee Affiner(int niveaux);
