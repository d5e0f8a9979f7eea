// SPDX-License-Identifier: MIT
// The pixels a rasteriser draws into, and the area it has changed so far.
#pragma once

#include <algorithm>
#include <cstdint>

#include "render/canvas/bitmap.h"

// A view of a bitmap's pixels for the rasterisers. `modifie` accumulates the
// changed area as inclusive-exclusive bounds; it stays as it is while it holds
// nothing, because its empty form (Left > Right) absorbs any real rectangle.
struct TRasterCible {
  TColor* pixels;
  int32_t largeur;
  int32_t hauteur;
  TRect* modifie;

  // Widens the changed area by [x0, x1) x [y0, y1), already clipped and not empty.
  void Elargir(int32_t x0, int32_t y0, int32_t x1, int32_t y1) const {
    *modifie = Union(*modifie, {x0, y0, x1, y1});
  }

  // Widens by the block [x0, x1] x [y0, y1] (bounds included, any int64),
  // clipped to the bitmap; nothing when it lies wholly outside.
  void ElargirBornes(int64_t x0, int64_t y0, int64_t x1, int64_t y1) const {
    const int64_t gauche = std::max<int64_t>(x0, 0);
    const int64_t haut = std::max<int64_t>(y0, 0);
    const int64_t droite = std::min<int64_t>(x1 + 1, largeur);
    const int64_t bas = std::min<int64_t>(y1 + 1, hauteur);
    if (gauche < droite && haut < bas) {
      Elargir(static_cast<int32_t>(gauche), static_cast<int32_t>(haut),
              static_cast<int32_t>(droite), static_cast<int32_t>(bas));
    }
  }

  bool Contient(int64_t x, int64_t y) const {
    // One unsigned test per axis also rejects the negative side.
    return (static_cast<uint64_t>(x) < static_cast<uint64_t>(largeur)) &
           (static_cast<uint64_t>(y) < static_cast<uint64_t>(hauteur));
  }
  TColor& At(int32_t x, int32_t y) const {
    return pixels[static_cast<int64_t>(y) * largeur + x];
  }
};
