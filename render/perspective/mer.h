// SPDX-License-Identifier: MIT
// The colour of a sea facet or point.
#pragma once

#include <cstdint>

#include "render/canvas/couleur.h"
#include "terrain/alea.h"

// One fresh draw of the random source: blue 90 to 119; from a copy of
// Graine's state the caller puts back, or from Graine.
inline TColor CouleurMer(uint32_t& etat) { return Bleu(90 + AleaEntier(etat, 30)); }
inline TColor CouleurMer() { return CouleurMer(Graine); }
