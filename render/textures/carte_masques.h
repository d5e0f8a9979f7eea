// SPDX-License-Identifier: MIT
// The splat masks: slope, height, water flow and land, one RGBA pixel per grid point.
#pragma once

#include <cstdint>
#include <vector>

#include "render/textures/echelle_hauteur.h"
#include "terrain/carre_hauteurs.h"

// One value red + 256 green + 65536 blue + 2^24 alpha per point, row 0 first:
// - red, the slope: R(255 sin a), a the angle of the surface from the level
//   in the exports' proportions (the normal's rule of PenteGrille): 0 flat,
//   255 for a wall, 180 at 45 degrees;
// - green, the height: R(255 (h - lowest) / (highest - lowest)), 0 when all
//   heights are equal;
// - blue, the water flow: every point sends the water it gathers (its own
//   and what it receives) to its steepest lower neighbour of eight (drop
//   over distance, the diagonals sqrt(2) away; on equal steepness the first
//   of N, NE, E, SE, S, SW, W, NW, north being row - 1); a point with no lower
//   neighbour keeps it. A the points whose water passes through a point,
//   itself included, and Amax the largest: R(255 sqrt((A - 1) / (Amax - 1))),
//   0 throughout when Amax is 1;
// - alpha, the land: 255 where the point lies above the sea (mer, at
//   niveauMer cut to 16 bits and counted 2^affinage times finer, as the
//   heights are), 0 where it is flooded; 255 everywhere without the sea.
// Heights are the grid's whole numbers (as the text export writes them).
std::vector<uint32_t> CarteMasques(const CarreHauteurs& hauteurs, int affinage, bool mer, int32_t niveauMer,
                                   TEchelleHauteur echelle);

// The flow counts A alone, row 0 first (for the checks).
std::vector<uint32_t> Ecoulement(const CarreHauteurs& hauteurs);
