// SPDX-License-Identifier: MIT
// The vector operations in the literal arithmetic.
#include "render/exact/vecteur.h"

#include <cmath>

namespace {

// One component of a cross product: both products and their difference in
// extended precision, rounded once to single.
float Difference(float a, float b, float c, float d) {
  const long double p = static_cast<long double>(a) * b;
  const long double q = static_cast<long double>(c) * d;
  return static_cast<float>(p - q);
}

// One step of the single-precision sum: the product and the sum formed in
// extended precision, the sum rounded to single.
float Cumuler(float s, float a, float b) {
  const long double p = static_cast<long double>(a) * b;
  return static_cast<float>(p + s);
}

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
  return static_cast<float>(std::sqrt(static_cast<long double>(s)));
}
