// SPDX-License-Identifier: MIT
// The light direction of a pass.
#include "render/exact/lumiere.h"

#include "render/exact/trigonometrie.h"
#include "render/exact/vecteur.h"

TVecteur Lumiere;

void CalculerLumiere(int16_t lazimut, int16_t lelevation) {
  const int16_t a = static_cast<int16_t>((lazimut + 270) % 360);
  const int16_t e = lelevation;
  const long double angle = -a * kPiDecimal / 180;
  Lumiere.X = static_cast<float>(CosEtendu(angle));
  Lumiere.Y = static_cast<float>(SinEtendu(angle));
  Lumiere.Z = static_cast<float>(SinEtendu(e * kPiDecimal / 180));
  const float L = Norme(Lumiere);
  Lumiere.X = static_cast<float>(static_cast<long double>(Lumiere.X) / L);
  Lumiere.Y = static_cast<float>(static_cast<long double>(Lumiere.Y) / L);
  Lumiere.Z = static_cast<float>(static_cast<long double>(Lumiere.Z) / L);
}
