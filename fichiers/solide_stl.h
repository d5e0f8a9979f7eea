// SPDX-License-Identifier: MIT
// The heights as a closed solid in binary STL: surface, four walls, flat base.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "fichiers/puits.h"
#include "render/textures/echelle_hauteur.h"
#include "terrain/carre_hauteurs.h"

inline constexpr int32_t kSocleMax = 1000000;  // keeps every coordinate exact in single precision

// The thickness of the base under the lowest point: socle itself, or for 0
// (automatic) 1/32 of the side, at least 1.
int32_t EpaisseurSocle(int32_t socle, int taille);

// Binary STL: the 80-byte header (entete, cut or padded with zero bytes),
// then, with vertex (column, taille - row, height x echelle, to single
// precision; the normals from those single-precision points) so that the landscape
// reads the same way as the OBJ file in a z-up tool:
// - the surface, two triangles per cell, row by row;
// - then around the edge, for each segment between two points of it: two
//   triangles of wall from the surface down to the base, at z = lowest
//   height - epaisseur (epaisseur >= 1), and the triangle of flat base
//   between the segment's foot and the base's centre.
// Every edge belongs to exactly two facets, once in each direction; facets
// turn counter-clockwise seen from outside and their normals point outwards.
void EcrireStl(TPuits& f, const CarreHauteurs& hauteurs, const std::string& entete, int32_t epaisseur,
               TEchelleHauteur echelle);
