// SPDX-License-Identifier: MIT
// The picture formats of our PNG files: how each is made into rows.
#pragma once

#include <cstddef>
#include <cstdint>

struct FormatPng {
  uint8_t profondeur;   // bits per sample
  uint8_t typeCouleur;  // PNG colour type: 0 greyscale, 2 RGB
  std::size_t octetsPixel;
  // Row y of the picture source (largeur pixels a row), unfiltered, into
  // ligne: largeur * octetsPixel bytes in the file's order.
  void (*remplir)(const void* source, int largeur, int y, uint8_t* ligne);
};

// The "up" filter of a row of n bytes in the file's order: each byte less the
// one above it, in haut (zeros above the first row), which then holds the
// row as it was, for the next.
void FiltrerDessus(uint8_t* ligne, uint8_t* haut, std::size_t n);

// 8-bit RGB from colour values (red + 256 green + 65536 blue).
extern const FormatPng kFormatCouleur;
// 8-bit RGBA from red + 256 green + 65536 blue + 2^24 alpha.
extern const FormatPng kFormatRgba;
// 16-bit greyscale, the samples big-endian as PNG holds them.
extern const FormatPng kFormatGris16;
