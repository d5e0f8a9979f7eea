// Vectors of three single-precision reals, the light direction and the facet shade.
#pragma once

#include <cstdint>

struct TVecteur {
  float X = 0;
  float Y = 0;
  float Z = 0;
};

// The unit light direction, written by every pass, read by Ombre.
extern TVecteur Lumiere;

// R := A x B; each component's products and difference in extended
// precision, rounded once to single.
void ProduitVectoriel(const TVecteur& A, const TVecteur& B, TVecteur& R);
// Single-precision sum, X then Y then Z, each step rounded to single.
float ProduitScalaire(const TVecteur& A, const TVecteur& B);
// Square root of the ProduitScalaire-style sum of squares, in single.
float Norme(const TVecteur& V);

// The shade 0..255 of the facet through three shading points (row, column,
// rounded height), as written: the literal arithmetic.
uint8_t Ombre(TVecteur A, TVecteur B, TVecteur C);

// A shading point with whole-number coordinates: row, column, and the height
// Round(Surface[row][column]).
struct TPointOmbre {
  int32_t r = 0;
  int32_t c = 0;
  int32_t h = 0;
};

// The same shade as Ombre((r, c, h)...) bit for bit, computed faster from
// whole numbers (exact 64-bit cross product). Proved equal by a differential test.
uint8_t OmbreRapide(const TPointOmbre& A, const TPointOmbre& B, const TPointOmbre& C);
