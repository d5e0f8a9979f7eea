// SPDX-License-Identifier: MIT
// Writing the texture maps of the heights an export writes: colours, normals, masks.
#pragma once

#include "cli/ligne.h"
#include "terrain/carre_hauteurs.h"

// Writes each of l.couleurs, l.normales and l.masques that is given (8-bit
// RGB, RGB and RGBA PNG files, one pixel per point of hauteurs, row 0 at the
// top) with the text chunks of a height export. Each file appears complete
// or not at all; raises EErreurEcriture.
void EcrireCartesTexture(const TLigneCommande& l, const CarreHauteurs& hauteurs);
