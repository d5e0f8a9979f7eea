// SPDX-License-Identifier: MIT
// Taking the parameters of a landscape back from a PNG file the tool wrote.
#pragma once

#include <string>

#include "cli/ligne.h"

// Sets the description of l from the parameter chunk of the PNG file (a
// picture or a 16-bit heightmap); the outputs of l are left alone. Raises
// EErreurOption naming --depuis when the file cannot be read, is not a PNG
// file, holds no such chunk or a malformed one.
void AppliquerDepuis(const std::string& chemin, TLigneCommande& l);
