// SPDX-License-Identifier: MIT
// The perspective view set-up.
#include "render/perspective/vue.h"

#include <cmath>
#include <cstdint>

#include "render/exact/maille.h"
#include "render/exact/projection.h"
#include "render/exact/trigonometrie.h"
#include "terrain/grille.h"

namespace {

// R(x) of a whole-number quotient, its low 16 bits.
int16_t Moitie(int x) { return static_cast<int16_t>(std::llrintl(static_cast<long double>(x) / 2)); }

// Degrees to radians: the product with the decimal pi first, then the
// quotient, stored as a double.
double Radians(float degres) { return static_cast<double>(kPiDecimal * degres / 180); }

}  // namespace

TVue PreparerVue(int16_t reg, float azimut, float elevation, float g, int largeur, int hauteur) {
  TVue vue;
  vue.CY = Moitie(hauteur);
  vue.CX = Moitie(largeur);
  vue.M = Moitie(Taille);
  vue.a = Radians(azimut);
  vue.e = Radians(elevation);
  // The extended-precision cosine and sines of the stored doubles, each
  // stored as a double.
  vue.cosa = static_cast<double>(CosEtendu(vue.a));
  vue.sina = static_cast<double>(SinEtendu(vue.a));
  vue.sine = static_cast<double>(SinEtendu(vue.e));
  vue.G = g;
  vue.margeX = marges::MargePointX(g, vue.CX);
  vue.margeY = marges::MargePointY(g, vue.CY);
  vue.S = Maille(Taille, reg);
  if (vue.cosa >= 0) {
    vue.I0 = static_cast<int16_t>(Taille - vue.S);
    vue.I1 = 0;
    vue.D = static_cast<int16_t>(-vue.S);
  } else {
    vue.I0 = vue.S;
    vue.I1 = Taille;
    vue.D = vue.S;
  }
  return vue;
}
