// The vector operations and the facet shade, in the literal arithmetic.
#include "render/vecteur.h"

#include <cmath>

#include "render/erreur.h"

TVecteur Lumiere;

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

float CosinusOmbre(long double q, float n) {
  if (n == 0.0f) {
    // Three points on one line: the processor's trap for the division.
    throw EErreur(q == 0 ? "Invalid floating point operation" : "Floating point division by zero");
  }
  const float c = static_cast<float>(q / n);
  if (!std::isfinite(c)) throw EDepassement();
  return c;
}

uint8_t Teinte(float c) {
  const long double t = (static_cast<long double>(c) + 1) * 255;
  // Beyond the 64-bit range the rounding is an invalid operation.
  if (!(std::fabs(t) < 0x1p63L)) throw EErreur("Invalid floating point operation");
  return static_cast<uint8_t>(std::llrintl(t));
}

uint8_t Ombre(TVecteur A, TVecteur B, TVecteur C) {
  for (TVecteur* P : {&A, &B, &C}) {
    P->X = static_cast<float>(static_cast<long double>(P->X) * 10);
    P->Y = static_cast<float>(static_cast<long double>(P->Y) * 10);
  }
  TVecteur U, V;
  U.X = static_cast<float>(static_cast<long double>(B.X) - A.X);
  U.Y = static_cast<float>(static_cast<long double>(B.Y) - A.Y);
  U.Z = static_cast<float>(static_cast<long double>(B.Z) - A.Z);
  V.X = static_cast<float>(static_cast<long double>(C.X) - A.X);
  V.Y = static_cast<float>(static_cast<long double>(C.Y) - A.Y);
  V.Z = static_cast<float>(static_cast<long double>(C.Z) - A.Z);
  TVecteur N;
  ProduitVectoriel(U, V, N);
  const long double q = -static_cast<long double>(ProduitScalaire(N, Lumiere));
  const float n = Norme(N);
  return Teinte(CosinusOmbre(q, n));
}
