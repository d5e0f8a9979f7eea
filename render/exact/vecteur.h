// SPDX-License-Identifier: MIT
// Vectors of three single-precision reals and their literal products.
#pragma once

struct TVecteur {
  float X = 0;
  float Y = 0;
  float Z = 0;
};

// R := A x B; each component's products and difference in extended
// precision, rounded once to single.
void ProduitVectoriel(const TVecteur& A, const TVecteur& B, TVecteur& R);
// Single-precision sum, X then Y then Z, each step rounded to single.
float ProduitScalaire(const TVecteur& A, const TVecteur& B);
// ProduitScalaire bit for bit, faster: mostly in double precision.
float ProduitScalaireRapide(const TVecteur& A, const TVecteur& B);
// Square root of the ProduitScalaire-style sum of squares, in single.
float Norme(const TVecteur& V);
