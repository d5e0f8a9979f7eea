// SPDX-License-Identifier: MIT
// Where a render pass drawn without a window shows its frames: a picture in memory.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "render/hote_dessin.h"

// Stands for the window's image: it starts black, the panel behind it, and
// then is the last frame presented. Nothing is copied while a pass runs: the
// picture is the frame itself, taken whole when its renderer is done. No
// messages ever wait.
class HoteImage : public THoteDessin {
 public:
  HoteImage(int largeur, int hauteur);

  int LargeurImage() override { return largeur_; }
  int HauteurImage() override { return hauteur_; }
  void Presenter(const TBitmap& trame, std::span<const TRect> zones) override;
  void TraiterMessages() override {}
  void Retirer(TBitmap& trame, bool commePresentee) noexcept override;

  // The picture on show, row by row, LargeurImage() colour values per row;
  // after a pass that raised an error within a row, no picture is kept (the
  // tool writes none then) and this is black.
  const TPixels& Pixels();

 private:
  int largeur_;
  int hauteur_;
  TPixels pixels_;  // empty: all black
  uint64_t derniere_ = 0;       // the frame presented last (its Serial)
};
