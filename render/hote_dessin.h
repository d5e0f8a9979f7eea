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
  // pixel lies in one of them. The zones are valid during the call only.
  // The frame stays valid, and as presented, until its renderer draws again
  // once TraiterMessages returns: a host may copy what it needs now, or
  // keep the zones and read them from the frame later (while messages run,
  // at a repaint), taking what is still due at Retirer.
  virtual void Presenter(const TBitmap& trame, std::span<const TRect> zones) = 0;
  // Lets pending messages run; commands, and nested passes, may run here.
  virtual void TraiterMessages() = 0;
  // The last moment of a frame presented at least once, its renderer done
  // however it ended; the frame is valid during the call. commePresentee:
  // nothing was drawn since its last presentation, so it is the picture last
  // presented (false only when the pass raised an error within a row). A
  // host may take its pixels (TBitmap::ReleasePixels) rather than copy them.
  virtual void Retirer(TBitmap& trame, bool commePresentee) noexcept {
    (void)trame;
    (void)commePresentee;
  }
};
