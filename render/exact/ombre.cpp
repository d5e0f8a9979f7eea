// SPDX-License-Identifier: MIT
// The facet shade in the literal arithmetic.
#include "render/exact/ombre.h"

#include <cmath>

#include "render/exact/erreur.h"
#include "render/exact/lumiere.h"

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
