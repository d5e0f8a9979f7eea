// SPDX-License-Identifier: MIT
// The extremes of the whole Surface array, for the map's colour scale.
#pragma once

// The largest and smallest values of all 513 x 513 cells of Surface (those
// beyond Taille, left by a larger landscape or never written, count too), as
// the map renderer and the colour map take them.
void ExtremesCarte(float& haut, float& bas);
