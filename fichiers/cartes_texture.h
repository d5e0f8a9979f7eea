// SPDX-License-Identifier: MIT
// Writing the texture maps of the heights an export writes: colours, normals, masks.
#pragma once

#include <string>

#include "fichiers/description.h"
#include "fichiers/puits.h"
#include "terrain/carre_hauteurs.h"

// Where the maps go; an empty name: that map is not written.
struct TCartesTexture {
  std::string couleurs;  // the map's colours, sea included
  std::string normales;  // the tangent-space normals
  std::string masques;   // slope, height, flow, land
};

// Writes each map that cartes names (8-bit RGB, RGB and RGBA PNG files, one
// pixel per point of hauteurs, row 0 at the top) for d's sea, refinement and
// height scale, with the text chunks of a height export. Each file appears
// complete or not at all; raises EErreurEcriture.
void EcrireCartesTexture(const TDescription& d, const CarreHauteurs& hauteurs, const TCartesTexture& cartes);

enum class CarteTexture { Couleurs, Normales, Masques };

// One of the maps, the same file, into any sink (a download).
void EcrireCarteTexture(TPuits& puits, CarteTexture carte, const TDescription& d, const CarreHauteurs& hauteurs);
