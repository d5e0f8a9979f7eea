// The perspective view set-up and the projection of a grid point.
#pragma once

#include <cmath>
#include <cstdint>

#include "terrain/grille.h"

// The quantities a perspective renderer computes when it starts; constant
// for the rest of its pass.
struct TVue {
  int16_t CX = 0, CY = 0;  // centre of the image
  int16_t M = 0;           // centre index of the landscape
  double a = 0, e = 0;     // azimuth, elevation in radians
  double cosa = 0, sina = 0, sine = 0;
  float G = 0;             // zoom factor
  int16_t S = 1;           // step between drawn grid lines
  int16_t D = -1;          // signed column step
  int16_t I0 = 0, I1 = 0;  // first and last strip columns
  // How far Projeter's double-precision X and Y may lie from the extended
  // ones, for any grid point and any height within HauteurProjetable.
  double margeX = 0, margeY = 0;
};

// From the renderer's parameters, Taille and the image size (W x H). The
// angles are 3.1415926 * degrees / 180 in extended precision stored as
// doubles; cosa, sina and sine are the extended-precision cosine and sines
// of those doubles, stored as doubles.
TVue PreparerVue(int16_t reg, float azimut, float elevation, float g, int largeur, int hauteur);

// A screen position. Coordinates keep their full values (not cut to 16 bits),
// clamped to +-LimiteEcran so that later arithmetic cannot overflow.
struct TEcran {
  int32_t X = 0;
  int32_t Y = 0;
};
inline constexpr int32_t LimiteEcran = 1 << 28;

// The extended-precision form as written: the screen position of grid point
// (r, c), r and c in 0..512, formed in extended precision in the written
// order, Surface / 10 included; reads Surface.
TEcran ProjeterEtendu(const TVue& vue, int r, int c);

namespace projection {

// The nearest whole number n of x, when every value within marge of x
// rounds to n as well; false near a half, or far out where clamping decides.
inline bool ArrondiSur(double x, double marge, int32_t& n) {
  if (!(std::fabs(x) < 0x1p27)) return false;
  constexpr double decalage = 0x1.8p52;  // leaves no fraction bit: rounds x, halves to even
  const double entier = (x + decalage) - decalage;
  if (0.5 - std::fabs(x - entier) <= marge) return false;
  n = static_cast<int32_t>(entier);
  return true;
}

}  // namespace projection

// Heights up to this magnitude are covered by the view's margins.
inline constexpr double HauteurProjetable = 0x1p17;

// The same position as ProjeterEtendu, formed in double precision where that
// provably rounds the same way. Each double operation errs by at most 2^-53 of
// its result (Surface * 0.1 by 2^-52 of the quotient), so the double X or Y
// lies within 2^-50 * ((the magnitudes of its terms) * |G| + |result|) of the
// extended one; the view's margins are four times the largest such bound over
// the grid. Farther than the margin from a half, both round to the same whole
// number; otherwise (and far out) the extended form decides. Inline: every
// grid point of every pass comes here.
inline TEcran Projeter(const TVue& vue, int r, int c) {
  const double u = r - vue.M;
  const double v = vue.M - c;
  const double g = vue.G;
  const double x = (u * vue.cosa - v * vue.sina) * g + vue.CX;
  const double hauteur = static_cast<double>(Surface[r][c]) * 0.1;
  const double y = ((v * vue.cosa + u * vue.sina) * vue.sine + hauteur) * g + vue.CY;
  if (!(std::fabs(hauteur) <= HauteurProjetable / 10)) return ProjeterEtendu(vue, r, c);
  TEcran e;
  if (projection::ArrondiSur(x, vue.margeX, e.X) && projection::ArrondiSur(y, vue.margeY, e.Y)) return e;
  return ProjeterEtendu(vue, r, c);
}
