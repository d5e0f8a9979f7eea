// SPDX-License-Identifier: MIT
// The projection of a grid point onto the screen: the literal extended form and the fast double form.
#pragma once

#include <cmath>
#include <cstdint>

#include "render/exact/ecran.h"
#include "render/exact/grandeurs_vue.h"
#include "render/exact/marges_projection.h"
#include "terrain/arrondi.h"
#include "terrain/grille.h"

// The extended-precision form as written: the screen position of grid point
// (r, c), r and c in 0..512, formed in extended precision in the written
// order, grille / 10 included; the grid is Surface, or a copy of it that a
// thread other than the pass's reads.
TEcran ProjeterEtendu(const TVue& vue, int r, int c, const TGrille& grille);
inline TEcran ProjeterEtendu(const TVue& vue, int r, int c) { return ProjeterEtendu(vue, r, c, Surface); }

namespace projection {

// The nearest whole number n of x, when every value within marge of x
// rounds to n as well; false near a half, or far out where clamping decides.
inline bool ArrondiSur(double x, double marge, int32_t& n) {
  if (!(std::fabs(x) < marges::kEcranRapide)) return false;
  const double entier = ArrondiPair(x);
  if (0.5 - std::fabs(x - entier) <= marge) return false;
  n = static_cast<int32_t>(entier);
  return true;
}

}  // namespace projection

// The same position as ProjeterEtendu, formed in double precision where that
// provably rounds the same way: the view's margins are marges::MargePointX
// and Y (see there for the proof). Farther than the margin from a half, both
// round to the same whole number; otherwise (and far out) the extended form
// decides. Inline: every grid point of every pass comes here.
inline TEcran Projeter(const TVue& vue, int r, int c) {
  const double u = r - vue.M;
  const double v = vue.M - c;
  const double g = vue.G;
  const double x = (u * vue.cosa - v * vue.sina) * g + vue.CX;
  const double hauteur = static_cast<double>(Surface[r][c]) * 0.1;
  const double y = ((v * vue.cosa + u * vue.sina) * vue.sine + hauteur) * g + vue.CY;
  if (!(std::fabs(hauteur) <= kHauteurProjetable / 10)) return ProjeterEtendu(vue, r, c);
  TEcran e;
  if (projection::ArrondiSur(x, vue.margeX, e.X) && projection::ArrondiSur(y, vue.margeY, e.Y)) return e;
  return ProjeterEtendu(vue, r, c);
}
