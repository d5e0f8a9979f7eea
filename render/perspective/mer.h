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

// f(etat) on a copy of the state `source` (Graine, or a copy of it) that
// the compiler can keep in a register: in memory, each draw waits for the
// last one's store, and a store through any colour pointer may alias it.
// Put back however f ends, so that a fault leaves the draws made before it.
template <class F>
void SurCopie(uint32_t& source, F&& f) {
  uint32_t etat = source;
  try {
    f(etat);
  } catch (...) {
    source = etat;
    throw;
  }
  source = etat;
}
