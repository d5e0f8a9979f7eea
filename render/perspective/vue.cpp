// SPDX-License-Identifier: MIT
// The perspective view set-up.
#include "render/perspective/vue.h"

#include <cmath>
#include <cstdint>

#include "render/exact/maille.h"
#include "render/exact/projection.h"
#include "render/exact/trigonometrie.h"
#include "terrain/grille.h"

TVue PreparerVue(int16_t reg, float azimut, float elevation, float g, int largeur, int hauteur) {
  TVue vue;
  vue.CY = MoitieArrondie(hauteur);
  vue.CX = MoitieArrondie(largeur);
  vue.M = MoitieArrondie(Taille);
  vue.a = RadiansVue(azimut);
  vue.e = RadiansVue(elevation);
  // The extended-precision cosine and sines of the stored doubles, each
  // stored as a double.
  const TCosSinVue a = CosSinVue(azimut);
  vue.cosa = a.cos;
  vue.sina = a.sin;
  vue.sine = CosSinVue(elevation).sin;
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
