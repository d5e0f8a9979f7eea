// The projections of one grid column, row after row, by steps.
#pragma once

#include <cmath>
#include <cstdint>

#include "render/exact/projection.h"
#include "terrain/grille.h"

// Down a column (fixed c) the rows go r = 0, S, 2S, ...: the screen position
// without the height moves by a constant step, so it is carried from row to
// row by one addition per coordinate; the height adds Surface * (G / 10).
// That is not the written order of operations, so each result is only kept
// when it is provably the written one: at most T / S <= 512 steps, each
// rounding by 2^-53 of its result, the step itself by 2^-52 of S * |G|, and
// G / 10 by 2^-51, keep the carried X within
//   2^-50 (1024 |G| + |CX|) + 2^-43 |G| + 2^-44 (1024 |G| + |CX|)
// of the exact value, and Y within the same plus 2^-50 * 13108 |G| for the
// height (heights up to HauteurProjetable); the extended form is within
// 2^-60 of it. The margins below are over 16 times these bounds: farther
// than the margin from a half, the carried value and the extended one round
// to the same whole number; otherwise (and far out) the extended form decides.
// Where a column's walk starts: row 0's position without its height, the
// steps per row S, G / 10 for the heights, and the margins above.
struct TDepartColonne {
  double x = 0, y = 0;
  double pasX = 0, pasY = 0;
  double dixieme = 0;
  double margeX = 0, margeY = 0;
};

inline TDepartColonne DepartColonne(const TVue& vue, int c) {
  TDepartColonne d;
  const double g = vue.G;
  const double u = -vue.M;
  const double v = vue.M - c;
  d.x = (u * vue.cosa - v * vue.sina) * g + vue.CX;
  d.y = ((v * vue.cosa + u * vue.sina) * vue.sine) * g + vue.CY;
  d.pasX = vue.S * vue.cosa * g;
  d.pasY = vue.S * vue.sina * vue.sine * g;
  d.dixieme = g * 0.1;
  const double ag = std::fabs(g);
  d.margeX = 0x1p-39 * (2048 * ag + std::fabs(static_cast<double>(vue.CX)));
  d.margeY = 0x1p-39 * ((2048 + 13108) * ag + std::fabs(static_cast<double>(vue.CY)));
  return d;
}

class TProjectionColonne {
 public:
  // Row 0 of column c comes next.
  void Viser(const TVue& vue, int c) {
    c_ = c;
    const TDepartColonne d = DepartColonne(vue, c);
    x_ = d.x;
    y_ = d.y;
    pasX_ = d.pasX;
    pasY_ = d.pasY;
    dixieme_ = d.dixieme;
    margeX_ = d.margeX;
    margeY_ = d.margeY;
  }

  // The position of row r, the next of the column's rows in order.
  TEcran Suivant(const TVue& vue, int r) {
    const double x = x_;
    const double y = y_;
    x_ += pasX_;
    y_ += pasY_;
    const float h = Surface[r][c_];
    TEcran e;
    if (std::fabs(h) <= static_cast<float>(HauteurProjetable) && projection::ArrondiSur(x, margeX_, e.X) &&
        projection::ArrondiSur(y + static_cast<double>(h) * dixieme_, margeY_, e.Y))
      return e;
    return ProjeterEtendu(vue, r, c_);
  }

 private:
  int c_ = 0;
  double x_ = 0, y_ = 0;
  double pasX_ = 0, pasY_ = 0;
  double dixieme_ = 0;
  double margeX_ = 0, margeY_ = 0;
};
