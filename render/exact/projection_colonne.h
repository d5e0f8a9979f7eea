// SPDX-License-Identifier: MIT
// Where the walk down one grid column starts: row 0, the steps per row, and the margins.
#pragma once

#include <cmath>
#include <cstdint>

#include "render/exact/projection.h"
#include "terrain/grille.h"

// Down a column (fixed c) the rows go r = 0, S, 2S, ...: the screen position
// without the height moves by a constant step, so it is carried from row to
// row by one addition per coordinate; the height adds Surface * (G / 10).
// That is not the written order of operations, so each result is only kept
// when it is provably the written one: farther than marges::MargeColonneX
// or Y (the proof is there) from a half, the carried value and the extended
// one round to the same whole number; otherwise (and far out) the extended
// form decides.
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
  d.margeX = marges::MargeColonneX(vue.G, vue.CX);
  d.margeY = marges::MargeColonneY(vue.G, vue.CY);
  return d;
}
