// SPDX-License-Identifier: MIT
// The construction command's derivation of Relief, NbIterations and Taille.
#include "terrain/parametres.h"

#include <cmath>

#include "terrain/construire.h"
#include "terrain/grille.h"

int16_t ReliefDepuisAltitude(int32_t altitude) {
  return static_cast<int16_t>(llrintl(static_cast<long double>(altitude) / 10.0L));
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
