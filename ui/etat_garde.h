// SPDX-License-Identifier: MIT
// The shared terrain and render state, kept aside and put back whole.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "render/exact/lumiere.h"
#include "terrain/erosion_altitudes.h"

// While it lives, constructions and passes may run on the process-wide state
// (Altitudes and the heights it was built with, Surface, Taille, NbIterations,
// Relief, Graine and the state the last construction left, Lumiere, Interrompu, FinConstruction); its end puts every one of them back as it
// was. cote is the largest landscape side that will be built meanwhile: the
// grids are kept over the square that the current landscape and those ones
// touch, which is all that a construction or a pass writes.
class TEtatGarde {
 public:
  explicit TEtatGarde(int16_t cote);
  ~TEtatGarde();
  TEtatGarde(const TEtatGarde&) = delete;
  TEtatGarde& operator=(const TEtatGarde&) = delete;

 private:
  int cote_;  // cells per side kept
  std::vector<float> altitudes_;
  std::vector<float> surface_;
  int16_t taille_, nbIterations_, relief_;
  uint32_t graine_;
  uint32_t graineConstruction_;
  TVecteur lumiere_;
  bool interrompu_;
  std::function<void()> finConstruction_;
  TAltitudesConstruites construites_;
};
