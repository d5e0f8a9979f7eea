// SPDX-License-Identifier: MIT
// The literal extended-precision projection of a grid point.
#include "render/exact/projection.h"

#include "render/exact/ecran.h"
#include "terrain/grille.h"

TEcran ProjeterEtendu(const TVue& vue, int r, int c) {
  const int32_t u = r - vue.M;
  const int32_t v = vue.M - c;
  const long double ul = u;
  const long double vl = v;
  const long double x = (ul * vue.cosa - vl * vue.sina) * vue.G + vue.CX;
  const long double hauteur = static_cast<long double>(Surface[r][c]) / 10.0f;
  const long double y = ((vl * vue.cosa + ul * vue.sina) * vue.sine + hauteur) * vue.G + vue.CY;
  return {ArrondiEcran(x), ArrondiEcran(y)};
}

