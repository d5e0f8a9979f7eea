// SPDX-License-Identifier: MIT
// The facet shade in the literal arithmetic.
#include "render/exact/ombre.h"

#include <cmath>

#include "render/exact/erreur.h"
#include "render/exact/etendu.h"
#include "render/exact/lumiere.h"

float CosinusOmbre(const Etendu& q, float n) {
  if (n == 0.0f) {
    // Three points on one line: the processor's trap for the division.
    throw EErreur(q == Etendu(0.0) ? "Invalid floating point operation" : "Floating point division by zero");
  }
  const float c = (q / Etendu(n)).VersFloat();
  if (!std::isfinite(c)) throw EDepassement();
  return c;
}

uint8_t Teinte(float c) {
  const Etendu t = (Etendu(c) + Etendu(1.0)) * Etendu(255.0);
  // Beyond the 64-bit range the rounding is an invalid operation.
  if (!(t.Abs() < Etendu(0x1p63))) throw EErreur("Invalid floating point operation");
  return static_cast<uint8_t>(t.VersInt64());
}

uint8_t Ombre(TVecteur A, TVecteur B, TVecteur C) {
  Etendu::CompterAppel();
  for (TVecteur* P : {&A, &B, &C}) {
    P->X = (Etendu(P->X) * Etendu(10.0)).VersFloat();
    P->Y = (Etendu(P->Y) * Etendu(10.0)).VersFloat();
  }
  TVecteur U, V;
  U.X = (Etendu(B.X) - Etendu(A.X)).VersFloat();
  U.Y = (Etendu(B.Y) - Etendu(A.Y)).VersFloat();
  U.Z = (Etendu(B.Z) - Etendu(A.Z)).VersFloat();
  V.X = (Etendu(C.X) - Etendu(A.X)).VersFloat();
  V.Y = (Etendu(C.Y) - Etendu(A.Y)).VersFloat();
  V.Z = (Etendu(C.Z) - Etendu(A.Z)).VersFloat();
  TVecteur N;
  ProduitVectoriel(U, V, N);
  const Etendu q = -Etendu(ProduitScalaire(N, Lumiere));
  const float n = Norme(N);
  return Teinte(CosinusOmbre(q, n));
}
