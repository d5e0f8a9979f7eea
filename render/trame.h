// SPDX-License-Identifier: MIT
// The frame of one renderer: its bitmap, sized to the image, shown after every row.
#pragma once

#include <vector>

#include "render/canvas/bitmap.h"
#include "render/hote_dessin.h"

// Owns the bitmap for the whole of one renderer and releases it however the
// renderer ends. The image size is taken once, here: a host resized during
// the pass keeps the frame at its first size.
class TTrame {
 public:
  explicit TTrame(THoteDessin& hote);
  ~TTrame();  // hands a presented frame back to the host (Retirer)
  TTrame(const TTrame&) = delete;
  TTrame& operator=(const TTrame&) = delete;

  TBitmap& Bitmap() { return bitmap_; }
  TCanvas& Canvas() { return bitmap_.Canvas; }

  // A block a renderer wrote into the bitmap itself, past the canvas; shown
  // with the next row, clipped to the frame.
  void Marquer(const TRect& zone);

  // End of a row: shows what was drawn (the canvas's changed area and the
  // blocks marked), then lets pending messages (and any nested pass) run.
  // Testing Interrompu is left to the renderer.
  void FinRangee();

 private:
  THoteDessin& hote_;
  TBitmap bitmap_;
  std::vector<TRect> zones_;  // of the row under way
  bool presentee_ = false;
};
