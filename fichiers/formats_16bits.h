// SPDX-License-Identifier: MIT
// The heights in use as 16-bit samples: the scale and the PGM and raw writers.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "fichiers/puits.h"
#include "terrain/carre_hauteurs.h"

// The lowest and highest height of a square of heights.
struct Echelle {
  int32_t min = 0;
  int32_t max = 0;
};

Echelle EchelleHauteurs(const CarreHauteurs& hauteurs);

// For min <= h <= max: R((h - min) * 65535 / (max - min)), halves to even, in exact integer
// arithmetic: min gives 0, max gives 65535. All heights equal: 0.
uint16_t Valeur16(int32_t h, Echelle e);

// (taille + 1)^2 samples, row 0 first, column 0 first in each row.
std::vector<uint16_t> Hauteurs16(const CarreHauteurs& hauteurs, Echelle e);

// Binary PGM (P5, maxval 65535, big-endian samples) of cote x cote samples,
// each comment a "# " line after the magic number.
void EcrirePgm(TPuits& f, int cote, const std::vector<uint16_t>& valeurs,
               const std::vector<std::string>& commentaires);

// Raw samples, little-endian, rows top to bottom, no header.
void EcrireR16(TPuits& f, const std::vector<uint16_t>& valeurs);
