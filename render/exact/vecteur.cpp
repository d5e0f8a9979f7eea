// SPDX-License-Identifier: MIT
// The vector operations in the literal arithmetic.
#include "render/exact/vecteur.h"

#include "render/exact/etendu.h"

namespace {

// One component of a cross product: both products and their difference in
// extended precision, rounded once to single.
float Difference(float a, float b, float c, float d) {
  return (Etendu(a) * Etendu(b) - Etendu(c) * Etendu(d)).VersFloat();
}

// One step of the single-precision sum: the product and the sum formed in
// extended precision, the sum rounded to single.
float Cumuler(float s, float a, float b) { return (Etendu(a) * Etendu(b) + Etendu(s)).VersFloat(); }

}  // namespace

void ProduitVectoriel(const TVecteur& A, const TVecteur& B, TVecteur& R) {
  // Read everything first: R may be A or B.
  const float x = Difference(A.Y, B.Z, A.Z, B.Y);
  const float y = Difference(A.Z, B.X, A.X, B.Z);
  const float z = Difference(A.X, B.Y, A.Y, B.X);
  R = {x, y, z};
}

float ProduitScalaire(const TVecteur& A, const TVecteur& B) {
  float s = 0.0f;
  s = Cumuler(s, A.X, B.X);
  s = Cumuler(s, A.Y, B.Y);
  s = Cumuler(s, A.Z, B.Z);
  return s;
}

float Norme(const TVecteur& V) {
  const float s = ProduitScalaire(V, V);
  return Racine(Etendu(s)).VersFloat();
}
