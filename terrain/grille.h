// SPDX-License-Identifier: MIT
// The terrain state: the two height grids and the three landscape parameters.
#pragma once

#include <cstdint>

inline constexpr int kCoteGrille = 513;  // fixed capacity of a grid side

// 513 x 513 single-precision heights, indexed [row][column], row by row.
using TGrille = float[kCoteGrille][kCoteGrille];

extern TGrille Altitudes;     // generated heights, up is positive
extern TGrille Surface;       // heights as drawn: negated, sea flooded
extern int16_t Taille;        // side in grid steps, 2^NbIterations
extern int16_t NbIterations;  // subdivision levels
extern int16_t Relief;        // last level's displacement amplitude

// Bumped by every write of Surface, so a renderer can tell that a pass ran
// between two of its strips and drop what it derived from the old grid.
extern uint32_t GenerationSurface;

// Puts the whole terrain state (random source included) back as it is at
// start-up: zero grids and parameters. For tests and for tools that build
// several landscapes in one process.
void ReinitialiserTerrain();
