// SPDX-License-Identifier: MIT
// The in-memory picture of a pass drawn without a window (the tool's, the thumbnails').
#include "fichiers/hote_image.h"

#include <cstddef>

#include "render/canvas/bitmap.h"

HoteImage::HoteImage(int largeur, int hauteur) : largeur_(largeur), hauteur_(hauteur) {}

void HoteImage::Presenter(const TBitmap& trame, std::span<const TRect>) {
  // The image takes the frame's natural size.
  largeur_ = trame.Width();
  hauteur_ = trame.Height();
  derniere_ = trame.Serial();
}

void HoteImage::Retirer(TBitmap& trame, bool commePresentee) noexcept {
  // A frame presented before another one (an outer pass's, after a nested
  // one) is not the picture.
  if (trame.Serial() != derniere_) return;
  if (commePresentee) {
    pixels_ = trame.ReleasePixels();
  } else {
    pixels_.clear();
  }
}

const TPixels& HoteImage::Pixels() {
  const size_t n = static_cast<size_t>(largeur_) * static_cast<size_t>(hauteur_);
  if (pixels_.size() != n) pixels_.assign(n, clBlack);
  return pixels_;
}
