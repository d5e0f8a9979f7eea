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
  // pixel lies in one of them. The frame and the zones are valid during the
  // call only: a host copies what it needs now, the zones one by one or
  // their union, or keeps the zones to copy later from its own record.
  virtual void Presenter(const TBitmap& trame, std::span<const TRect> zones) = 0;
  // Lets pending messages run; commands, and nested passes, may run here.
  virtual void TraiterMessages() = 0;
};
