// SPDX-License-Identifier: MIT
// Large 16-bit greyscale PNG files, their pixel data compressed in bands on several threads.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "cli/png.h"

// From this many samples on, a heightmap is written by EcrirePngGris16Bandes
// (1025 x 1025 and up: the refined grids); smaller ones go through libpng.
inline constexpr std::size_t SeuilPngBandes = std::size_t{1} << 20;

// The whole PNG file of largeur x hauteur samples (row by row) with its text
// chunks (printable ASCII keys and values, as ours are), into f. Every row is
// filtered by "up" (heights change little from one row to the next) and the
// rows are cut into bandes bands, each deflated with run-length matches on a
// thread of its own (bandes - 1 threads besides the caller's); each band but the last ends on a byte boundary, so that
// the bands joined are the one zlib stream of the IDAT data, and its Adler-32
// is the bands' combined. Raises EErreurEcriture if zlib fails.
void EcrirePngGris16Bandes(std::FILE* f, int largeur, int hauteur, const uint16_t* valeurs,
                           const std::vector<TexteFichier>& textes, int bandes);
