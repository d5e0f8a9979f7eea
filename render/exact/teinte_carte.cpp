// SPDX-License-Identifier: MIT
// The map's colour scale and a cell's green level in the literal extended arithmetic.
#include "render/exact/teinte_carte.h"

#include "render/exact/etendu.h"

TEchelleCarte EchelleCarte(float haut, float bas) {
  TEchelleCarte e;
  // An empty range (everything under water, or one value throughout) has
  // no scale: every land cell then takes level 0.
  if (haut != bas) {
    e.echelle = (Etendu(-255.0) / (Etendu(haut) - Etendu(bas))).VersFloat();
  }
  e.decalage = -haut;
  return e;
}

int16_t TeinteCarte(const TEchelleCarte& e, float v) {
  Etendu::CompterAppel();
  const Etendu t = (Etendu(v) + Etendu(e.decalage)) * Etendu(e.echelle);
  // Bounded before the rounding, so that a far value cannot wrap round.
  if (!(t >= Etendu(0.0))) return 0;
  if (t >= Etendu(255.0)) return 255;
  return static_cast<int16_t>(t.VersInt64());
}
