// SPDX-License-Identifier: MIT
// PNG files, their pixel data compressed in bands on several threads.
#pragma once

#include <cstddef>
#include <cstdio>
#include <vector>

#include "fichiers/png.h"
#include "fichiers/png_filtre.h"
#include "fichiers/png_formats.h"
#include "fichiers/puits.h"

// How many bands the tool cuts a picture into, on any machine: the file is
// the same whatever the number of cores that compress it.
inline constexpr int kBandesPng = 8;

// The whole PNG file of a largeur x hauteur picture of the given format with
// its text chunks (keys of printable ASCII, as ours are; the texts are
// written as they are), into puits. Every row is filtered by filtre and the rows
// are cut into bandes bands, each deflated by TDeflateRapide, on fils
// threads (fils - 1 besides the caller's); each band but the last ends on a
// byte boundary, so that the bands joined are the one zlib stream of the IDAT
// data, and its Adler-32 is the bands' combined. Returns false, having
// written nothing, if memory runs out.
[[nodiscard]] bool EcrirePngBandes(TPuits& puits, const FormatPng& format, int largeur, int hauteur, const void* source,
                                   TFiltrePng filtre, const std::vector<TexteFichier>& textes, int bandes, int fils);
