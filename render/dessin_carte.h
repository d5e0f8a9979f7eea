// The map's colour scale: green levels from the lowest ground (0) to the highest (255).
#pragma once

#include <cstdint>

// scale = -255 / (top - bottom) and offset = -top, both single precision.
struct TEchelleCarte {
  float echelle = 0;
  float decalage = 0;
};

// From the top of the scale (the array's largest value, or the sea surface)
// and its bottom (the array's smallest value).
TEchelleCarte EchelleCarte(float haut, float bas);

// The green level 0..255 of a land cell of value v: R((v + offset) * scale).
int16_t TeinteCarte(const TEchelleCarte& echelle, float v);
