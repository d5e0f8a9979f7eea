// The heights in use as 16-bit samples: the scale and the PGM and raw writers.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// The lowest and highest height of Altitudes over rows and columns 0..Taille.
struct Echelle {
  int32_t min = 0;
  int32_t max = 0;
};

Echelle EchelleAltitudes();

// For min <= h <= max: R((h - min) * 65535 / (max - min)), halves to even, in exact integer
// arithmetic: min gives 0, max gives 65535. All heights equal: 0.
uint16_t Valeur16(int32_t h, Echelle e);

// (Taille + 1)^2 samples, row 0 first, column 0 first in each row.
std::vector<uint16_t> Altitudes16(Echelle e);

// Binary PGM (P5, maxval 65535, big-endian samples), each comment a "# "
// line after the magic number.
void EcrirePgm(std::FILE* f, const std::vector<uint16_t>& valeurs, const std::vector<std::string>& commentaires);

// Raw samples, little-endian, rows top to bottom, no header.
void EcrireR16(std::FILE* f, const std::vector<uint16_t>& valeurs);
