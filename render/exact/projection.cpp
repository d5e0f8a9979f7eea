// SPDX-License-Identifier: MIT
// The literal extended-precision projection of a grid point.
#include "render/exact/projection.h"

#include "render/exact/ecran.h"
#include "render/exact/etendu.h"
#include "terrain/grille.h"

// Projeter and TProjectionPaire::Colonne fall back on this result near a half, so the order of
// operations here must stay the one their margins were proven against.
TEcran ProjeterEtendu(const TVue& vue, int r, int c, const TGrille& grille) {
  Etendu::CompterAppel();
  const int32_t u = r - vue.M;
  // v falls as c grows: with M = 256, column 0 gives 256 and column 512 gives -256.
  const int32_t v = vue.M - c;
  const Etendu ul(u), vl(v);
  const Etendu cosa(vue.cosa), sina(vue.sina), sine(vue.sine), g(vue.G);
  const Etendu x = (ul * cosa - vl * sina) * g + Etendu(int32_t{vue.CX});
  // Dividing by 10, exact in single precision, avoids the rounding already inside a constant 0.1.
  const Etendu hauteur = Etendu(grille[r][c]) / Etendu(10.0f);
  const Etendu y = ((vl * cosa + ul * sina) * sine + hauteur) * g + Etendu(int32_t{vue.CY});
  return {ArrondiEcran(x), ArrondiEcran(y)};
}

