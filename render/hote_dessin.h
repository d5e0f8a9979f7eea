// SPDX-License-Identifier: MIT
// Where a render pass shows its frames: the picture in the window, a picture in memory, or nothing.
#pragma once

#include <span>

#include "render/canvas/bitmap.h"

class THoteDessin {
 public:
  virtual ~THoteDessin() = default;
  virtual int LargeurImage() = 0;
  virtual int HauteurImage() = 0;
  // A frame at the end of one of its rows. zones say what changed since the
  // previous presentation of this frame (all of it the first time): a few
  // non-empty rectangles within the frame, which may overlap; every changed
  // pixel lies in one of them. What to copy, and when, is the host's choice:
  // the zones one by one, their union, or the zones kept (they are valid
  // during the call only) to copy later; the frame itself lives until its
  // renderer ends, after its last presentation.
  virtual void Presenter(const TBitmap& trame, std::span<const TRect> zones) = 0;
  // Lets pending messages run; commands, and nested passes, may run here.
  virtual void TraiterMessages() = 0;
};
