// SPDX-License-Identifier: MIT
// The heights in use as a surface mesh: Wavefront OBJ.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "fichiers/puits.h"
#include "render/textures/echelle_hauteur.h"
#include "terrain/carre_hauteurs.h"

// One vertex per grid point, "v column height row" (y up), the height scaled
// by echelle as an exact decimal, with a vertex normal from the neighbouring
// heights in the same proportions (PenteGrille), two triangles per cell facing +y,
// each comment a "# " line at the top. A surface, not a solid: for
// modelling programs (the STL file is the one to print).
void EcrireObj(TPuits& f, const CarreHauteurs& hauteurs, const std::vector<std::string>& commentaires,
               TEchelleHauteur echelle);
