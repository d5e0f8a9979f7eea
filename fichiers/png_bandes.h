// SPDX-License-Identifier: MIT
// Large PNG files, their pixel data compressed in bands on several threads.
#pragma once

#include <cstddef>
#include <cstdio>
#include <vector>

#include "fichiers/png.h"
#include "fichiers/png_filtre.h"
#include "fichiers/png_formats.h"

// From this many samples on, a heightmap is written by EcrirePngBandes
// (1025 x 1025 and up: the refined grids); smaller ones go through libpng.
inline constexpr std::size_t SeuilPngGris16Bandes = std::size_t{1} << 20;

// From this many pixels on (362 x 362 and a little more), a colour picture is
// written by EcrirePngBandes; smaller ones go through libpng. Against libpng's
// row-by-row writing of zlib's run-length deflate, with that same deflate in
// 8 bands on 8 threads: in a running process the bands took half the time
// from 2^14 pixels on and a fifth at the poster's size; a whole run of the
// tool, which starts the threads and their memory afresh, came out even at
// 2^17 pixels and a millisecond behind at 2^15. The bands' own deflate is
// faster than zlib's, so the threshold can only be on the safe side.
inline constexpr std::size_t SeuilPngCouleurBandes = std::size_t{1} << 17;

// How many bands the tool cuts a picture into, on any machine: the file is
// the same whatever the number of cores that compress it.
inline constexpr int BandesPng = 8;

// The whole PNG file of a largeur x hauteur picture of the given format with
// its text chunks (keys of printable ASCII, as ours are; the texts are
// written as they are), into f. Every row is filtered by filtre and the rows
// are cut into bandes bands, each deflated by TDeflateRapide, on fils
// threads (fils - 1 besides the caller's); each band but the last ends on a
// byte boundary, so that the bands joined are the one zlib stream of the IDAT
// data, and its Adler-32 is the bands' combined. Returns false, having
// written nothing, if memory runs out.
[[nodiscard]] bool EcrirePngBandes(std::FILE* f, const FormatPng& format, int largeur, int hauteur, const void* source,
                                   TFiltrePng filtre, const std::vector<TexteFichier>& textes, int bandes, int fils);
