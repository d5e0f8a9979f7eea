// SPDX-License-Identifier: MIT
// Rows of colour pictures and 16-bit heightmaps in the byte order of PNG files.
#include "fichiers/png_formats.h"

#include <cstddef>

namespace {

void LigneCouleur(const void* source, int largeur, int y, uint8_t* ligne) {
  // The offset is multiplied in size_t, since 65535 x 65535 pixels, the largest size png.cpp
  // accepts, would overflow an int.
  const uint32_t* c = static_cast<const uint32_t*>(source) + static_cast<size_t>(y) * static_cast<size_t>(largeur);
  for (int x = 0; x < largeur; ++x, ligne += 3) {
    // The low byte is red, so 0x00332211 gives 11 22 33; the top byte is dropped.
    ligne[0] = static_cast<uint8_t>(c[x] & 0xFF);
    ligne[1] = static_cast<uint8_t>((c[x] >> 8) & 0xFF);
    ligne[2] = static_cast<uint8_t>((c[x] >> 16) & 0xFF);
  }
}

void LigneRgba(const void* source, int largeur, int y, uint8_t* ligne) {
  const uint32_t* c = static_cast<const uint32_t*>(source) + static_cast<size_t>(y) * static_cast<size_t>(largeur);
  for (int x = 0; x < largeur; ++x, ligne += 4)
    for (int k = 0; k < 4; ++k) ligne[k] = static_cast<uint8_t>(c[x] >> (8 * k));
}

void LigneGris16(const void* source, int largeur, int y, uint8_t* ligne) {
  const uint16_t* v = static_cast<const uint16_t*>(source) + static_cast<size_t>(y) * static_cast<size_t>(largeur);
  for (int x = 0; x < largeur; ++x, ligne += 2) {
    // High byte first whatever the machine's own order: 0x1234 gives 12 34.
    ligne[0] = static_cast<uint8_t>(v[x] >> 8);
    ligne[1] = static_cast<uint8_t>(v[x] & 0xFF);
  }
}

}  // namespace

// Leaves the unfiltered row in haut, ready for ComprimerBande's next row. Differences wrap modulo
// 256: 5 below 250 gives 11.
void FiltrerDessus(uint8_t* ligne, uint8_t* haut, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) {
    const uint8_t v = ligne[i];
    ligne[i] = static_cast<uint8_t>(v - haut[i]);
    haut[i] = v;
  }
}

// The third value must match the filler's step per pixel: ComprimerBande sizes its row buffers by
// it.
const FormatPng kFormatCouleur{8, 2, 3, LigneCouleur};
const FormatPng kFormatRgba{8, 6, 4, LigneRgba};
const FormatPng kFormatGris16{16, 0, 2, LigneGris16};
