// SPDX-License-Identifier: MIT
// The quantities of a perspective view that the projection reads.
#pragma once

#include <cstdint>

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
  // ones, for any grid point and any height within kHauteurProjetable.
  double margeX = 0, margeY = 0;
};
