// SPDX-License-Identifier: MIT
// The map's colour scale: green levels from the lowest ground (0) to the highest (255).
#pragma once

#include <cstdint>

#include "terrain/arrondi.h"

// scale = -255 / (top - bottom) and offset = -top, both single precision.
struct TEchelleCarte {
  float echelle = 0;
  float decalage = 0;
};

// From the top of the scale (the array's largest value, or the sea surface)
// and its bottom (the array's smallest value).
TEchelleCarte EchelleCarte(float haut, float bas);

// The green level 0..255 of a land cell of value v: R((v + offset) * scale),
// the sum and product in extended precision.
int16_t TeinteCarte(const TEchelleCarte& echelle, float v);

// Whole numbers below 2^22 in magnitude: their sum is exact in double, and
// so is its product with a single-precision scale (at most 24 + 24 bits).
inline bool EntierCarte(float x) {
  return x > -0x1p22f && x < 0x1p22f && ArrondiPair(x) == x;
}

// The same level, formed exactly in double where the cell and the offset are
// whole numbers (every height the sea pass writes), which is then also the
// extended result; the extended form otherwise. Every cell of a map comes here.
inline int16_t TeinteCarteRapide(const TEchelleCarte& e, bool decalageEntier, float v) {
  if (!decalageEntier || !EntierCarte(v)) return TeinteCarte(e, v);
  const double t = (static_cast<double>(v) + e.decalage) * e.echelle;
  if (!(t >= 0)) return 0;
  if (t >= 255) return 255;
  return static_cast<int16_t>(ArrondiPair(t));
}
