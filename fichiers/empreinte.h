// SPDX-License-Identifier: MIT
// The check value of a landscape's heights, the same on every machine.
#pragma once

#include <cstdint>
#include <string>

#include "terrain/carre_hauteurs.h"

// FNV-1a 64 over the square's heights, row by row, each height as its whole
// number in 32-bit two's complement, least significant byte first (so -0.0
// and 0.0 hash alike): start 14695981039346656037, for each byte b:
// h = (h xor b) * 1099511628211 modulo 2^64.
uint64_t EmpreinteHauteurs(const CarreHauteurs& hauteurs);

// The same over Altitudes, rows and columns 0..Taille.
uint64_t EmpreinteAltitudes();

// 16 lower-case hexadecimal digits.
std::string TexteEmpreinte(uint64_t empreinte);
