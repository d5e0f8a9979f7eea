// SPDX-License-Identifier: MIT
// Storage of the terrain state, allocated once for the life of the process.
#include "terrain/grille.h"

#include <cstring>

#include "terrain/alea.h"
#include "terrain/carre_hauteurs.h"
#include "terrain/construire.h"
#include "terrain/erosion_altitudes.h"

TGrille Altitudes;
TGrille Surface;
int16_t Taille = 0;
int16_t NbIterations = 0;
int16_t Relief = 0;
uint32_t GenerationSurface = 0;

void ReinitialiserTerrain() {
  std::memset(Altitudes, 0, sizeof Altitudes);
  std::memset(Surface, 0, sizeof Surface);
  Taille = 0;
  NbIterations = 0;
  Relief = 0;
  Graine = 0;
  GraineConstruction = 0;
  OublierAltitudesConstruites();
  ++GenerationSurface;
}

CarreHauteurs CarreAltitudes() { return {&Altitudes[0][0], Taille, kCoteGrille}; }
