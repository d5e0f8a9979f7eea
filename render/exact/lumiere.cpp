// SPDX-License-Identifier: MIT
// The light direction of a pass.
#include "render/exact/lumiere.h"

#include "render/exact/etendu.h"
#include "render/exact/trigonometrie.h"
#include "render/exact/vecteur.h"

TVecteur Lumiere;

void CalculerLumiere(int16_t lazimut, int16_t lelevation) {
  const int16_t a = static_cast<int16_t>((lazimut + 270) % 360);
  const int16_t e = lelevation;
  // The angles -a * 3.1415926 / 180 and e * 3.1415926 / 180 in extended precision.
  const TCosSinLumiere azimut = CosSinLumiere(-a);
  Lumiere.X = azimut.cos;
  Lumiere.Y = azimut.sin;
  Lumiere.Z = CosSinLumiere(e).sin;
  const Etendu L(Norme(Lumiere));
  Lumiere.X = (Etendu(Lumiere.X) / L).VersFloat();
  Lumiere.Y = (Etendu(Lumiere.Y) / L).VersFloat();
  Lumiere.Z = (Etendu(Lumiere.Z) / L).VersFloat();
}
