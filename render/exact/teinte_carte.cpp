// SPDX-License-Identifier: MIT
// The map's colour scale and a cell's green level in the literal extended arithmetic.
#include "render/exact/teinte_carte.h"

TEchelleCarte EchelleCarte(float haut, float bas) {
  TEchelleCarte e;
  // An empty range (everything under water, or one value throughout) has
  // no scale: every land cell then takes level 0.
  if (haut != bas) {
    e.echelle = static_cast<float>(-255.0L / (static_cast<long double>(haut) - bas));
  }
  e.decalage = -haut;
  return e;
}

int16_t TeinteCarte(const TEchelleCarte& e, float v) {
  const long double t = (static_cast<long double>(v) + e.decalage) * e.echelle;
  // Bounded before the rounding, so that a far value cannot wrap round.
  if (!(t >= 0)) return 0;
  if (t >= 255) return 255;
  return static_cast<int16_t>(static_cast<double>(ArrondiPair(t)));
}
