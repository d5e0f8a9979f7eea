// SPDX-License-Identifier: MIT
// The facet shade: the literal form, its last steps, and the fast whole-number form.
#pragma once

#include <cstdint>

#include "render/exact/etendu.h"
#include "render/exact/vecteur.h"

// The shade 0..255 of the facet through three shading points (row, column,
// rounded height), as written: the literal arithmetic, lit by Lumiere.
// Three points on one line (a zero normal) raise the processor's
// division fault as an EErreur.
uint8_t Ombre(TVecteur A, TVecteur B, TVecteur C);

// Ombre's last steps, shared with OmbreRapide. c = q / n rounded to single
// (EErreur for n = 0, EDepassement beyond single precision), and the shade:
// the low 8 bits of Round((c + 1) * 255) in extended precision.
float CosinusOmbre(const Etendu& q, float n);
uint8_t Teinte(float c);

// A shading point with whole-number coordinates: row, column, and the height
// Round(Surface[row][column]).
struct TPointOmbre {
  int32_t r = 0;
  int32_t c = 0;
  int32_t h = 0;
};

// The same shade as Ombre((r, c, h)...) bit for bit, computed faster from
// whole numbers (exact 64-bit cross product). Any row, column and height is
// accepted: outside |r|, |c| <= 2^19 and |h| <= 2^24, where the single-
// precision forms stop being exact, it is the literal Ombre.
uint8_t OmbreRapide(const TPointOmbre& A, const TPointOmbre& B, const TPointOmbre& C);
