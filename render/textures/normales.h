// SPDX-License-Identifier: MIT
// The surface's normal at a grid point, as the OBJ file and the normal map give it.
#pragma once

#include <cstdint>
#include <vector>

#include "render/textures/echelle_hauteur.h"
#include "terrain/carre_hauteurs.h"

// The slopes at a point by central differences (one-sided at the edges), in
// height units per grid step times the height scale: px along the columns,
// pz along the rows; n = sqrt(px^2 + 1 + pz^2). The unit normal is
// (-px, 1, -pz) / n with x the column, y up and z the row.
struct TPente {
  double px = 0, pz = 0, n = 1;
};
TPente PenteGrille(const CarreHauteurs& hauteurs, int r, int c, TEchelleHauteur echelle);

// The 8-bit tangent-space normal map, one pixel per grid point (row 0 at the
// top), in the OpenGL convention: red along +x (the columns, to the right),
// green along +y (up the picture, towards row 0), blue out of the surface.
// Each component n becomes R((n + 1) * 127.5), halves to even: a flat point
// is (128, 128, 255). As colour values: red + 256 green + 65536 blue.
std::vector<uint32_t> CarteNormales(const CarreHauteurs& hauteurs, TEchelleHauteur echelle);
