// SPDX-License-Identifier: MIT
// What made the picture on show: the construction and the pass, as the
// description every file carries, so that a saved picture can be redrawn.
#pragma once

#include <cstdint>
#include <string>

#include "fichiers/description.h"
#include "terrain/parametres.h"

class TSourceVue;

// The last construction: the three values it was given, the check value of
// the heights it grew (eroded) and the random state it left.
struct TConstructionFaite {
  bool faite = false;
  ValeursQuelvan valeurs;
  uint64_t empreinte = 0;
  uint32_t graineApres = 0;
  TErosion erosion;  // as done: none when it was stopped
};

// A single-precision value as the shortest decimal text that reads back to
// it, in fixed notation, with the separator given.
std::string TexteReel(float z, char separateur);

// The parameters of a pass that would start now with the settings source
// reads, over the landscape of construction, into an image of the size
// given: the landscape values of the construction (not the dialog's values,
// which may have changed since), every view value as the pass reads it, and
// the random state now. What the tool could not reproduce from the dialogs'
// own form is recorded as what the pass does with it: the automatic zoom of
// a dialog iteration count other than the landscape's becomes its value, a
// typed zoom becomes its value written with a point, and the automatic
// drawing mode becomes the renderer it chooses (that choice depends on the
// heights the previous pass left). Never throws: a zoom text that is no
// number is kept as typed (the pass then fails on it).
TDescription ParametresPasse(TSourceVue& source, const TConstructionFaite& construction, int largeur,
                              int hauteur, uint32_t graine);
