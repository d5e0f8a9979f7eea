// SPDX-License-Identifier: MIT
// Erosion of the landscape in use, and the heights it was built with kept aside.
#pragma once

#include <functional>
#include <vector>

#include "terrain/carre_hauteurs.h"
#include "terrain/erosion.h"

// Erodes rows and columns 0..Taille of the heights the last construction
// wrote (at the landscape's own scale) into Altitudes, keeping the built
// heights aside, so that a refinement still starts from them and a second
// erosion from the same ground. Stopped by suivre, it leaves Altitudes as it
// was and returns false. With e.pas == 0 nothing changes.
bool EroderAltitudes(const TErosion& e, const TExecuteur& executer = {}, const std::function<bool(int)>& suivre = {});

// The heights the last construction wrote: Altitudes itself, unless
// EroderAltitudes has rewritten it since (Construire and
// ReinitialiserTerrain forget the copy).
CarreHauteurs CarreConstruit();
void OublierAltitudesConstruites();

// The built heights kept aside (none when Altitudes is as built), to be put
// back whole by whoever builds other landscapes meanwhile.
struct TAltitudesConstruites {
  bool erodees = false;
  std::vector<float> hauteurs;  // kCoteGrille^2 when erodees
};
TAltitudesConstruites GarderAltitudesConstruites();
void RendreAltitudesConstruites(const TAltitudesConstruites& gardees);
