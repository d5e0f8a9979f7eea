// SPDX-License-Identifier: MIT
// The colour of a sea facet or point.
#pragma once

#include "render/canvas/couleur.h"
#include "terrain/alea.h"

// One fresh draw of the random source: blue 90 to 119.
inline TColor CouleurMer() { return Bleu(90 + AleaEntier(30)); }
