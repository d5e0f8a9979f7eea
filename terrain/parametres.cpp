// SPDX-License-Identifier: MIT
// The construction command's derivation of Relief, NbIterations and Taille.
#include "terrain/parametres.h"


#include "terrain/construire.h"
#include "terrain/grille.h"

// R(altitude / 10) in extended precision is the whole-number rounding of the
// exact quotient, halves to even: a quotient that is no half lies at least
// 0.1 from one, far beyond the extended error (2^-36 below 2^28), and a half
// is exact. The low 16 bits of it.
int16_t ReliefDepuisAltitude(int32_t altitude) {
  int64_t q = altitude / 10;
  int64_t r = altitude % 10;
  if (r < 0) {
    r += 10;
    --q;
  }
  if (r > 5 || (r == 5 && (q & 1))) ++q;
  return static_cast<int16_t>(q);
}

int16_t NumeroQuelvan(int32_t numero) {
  return static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint32_t>(numero) & 0xFFFFu));
}

int16_t TailleDepuisIterations(int16_t nbIterations) {
  return static_cast<int16_t>(1 << nbIterations);
}

void CommandeConstruction(const ValeursQuelvan& valeurs,
                          const std::function<void(int16_t)>& reglerRegularite) {
  Relief = ReliefDepuisAltitude(valeurs.altitude);
  const int16_t numero = NumeroQuelvan(valeurs.numero);
  NbIterations = static_cast<int16_t>(valeurs.iter);
  if (reglerRegularite) reglerRegularite(NbIterations);
  Taille = TailleDepuisIterations(NbIterations);
  Construire(NbIterations, numero, Taille);
}
