// SPDX-License-Identifier: MIT
// How the landscape dialog's three values become the terrain parameters.
#pragma once

#include <cstdint>
#include <functional>

// Altitude / 10 in real arithmetic, halves to the even neighbour.
int16_t ReliefDepuisAltitude(int32_t altitude);

// The low 16 bits of the number, read as a signed number.
int16_t NumeroQuelvan(int32_t numero);

// 2 to the power nbIterations, exactly.
int16_t TailleDepuisIterations(int16_t nbIterations);

// The values a construction reads from the landscape dialog; each already as
// the dialog's field reads it (within its bounds).
struct ValeursQuelvan {
  int32_t numero = 1;
  int32_t iter = 7;
  int32_t altitude = 70;
};

// The construction command: sets Relief, NbIterations and Taille in the
// command's order, lets the caller bound and set the regularity field
// (reglerRegularite receives NbIterations: upper bound first, then value),
// and calls Construire.
void CommandeConstruction(const ValeursQuelvan& valeurs,
                          const std::function<void(int16_t)>& reglerRegularite = {});
