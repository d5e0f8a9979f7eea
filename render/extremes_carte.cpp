// SPDX-License-Identifier: MIT
// The extremes of the whole Surface array that the map's colour scale runs between.
#include "render/extremes_carte.h"

#include "terrain/grille.h"

// The largest and smallest values of the whole array, the tests written as
// "if v > top then top := v" and "if v < bottom then bottom := v". Spread
// over lanes so that they run side by side; that leaves every value as it
// is except the sign of a zero extreme, which no colour depends on (top
// enters as -top and top - bottom, and a cell of value 0 gets level 0).
void ExtremesCarte(float& haut, float& bas) {
  constexpr int kVoies = 16;
  float h[kVoies], b[kVoies];
  for (int k = 0; k < kVoies; ++k) {
    h[k] = -3.4e38f;
    b[k] = 3.4e38f;
  }
  float hh = -3.4e38f, bb = 3.4e38f;
  for (int p = 0; p < kCoteGrille; ++p) {
    const float* rangee = Surface[p];
    int q = 0;
    for (; q + kVoies <= kCoteGrille; q += kVoies) {
      for (int k = 0; k < kVoies; ++k) {
        const float v = rangee[q + k];
        h[k] = v > h[k] ? v : h[k];
        b[k] = v < b[k] ? v : b[k];
      }
    }
    for (; q < kCoteGrille; ++q) {
      if (rangee[q] > hh) hh = rangee[q];
      if (rangee[q] < bb) bb = rangee[q];
    }
  }
  for (int k = 0; k < kVoies; ++k) {
    if (h[k] > hh) hh = h[k];
    if (b[k] < bb) bb = b[k];
  }
  haut = hh;
  bas = bb;
}
