// Where the headless tool's render pass shows its frames: a picture in memory.
#pragma once

#include <span>
#include <vector>

#include "render/hote_dessin.h"

// Stands for the window's image: it starts black, the panel behind it, and
// keeps a copy of the last frame presented. No messages ever wait.
class HoteImage : public THoteDessin {
 public:
  HoteImage(int largeur, int hauteur);

  int LargeurImage() override { return largeur_; }
  int HauteurImage() override { return hauteur_; }
  void Presenter(const TBitmap& trame, std::span<const TRect> zones) override;
  void TraiterMessages() override {}

  // The picture on show, row by row, LargeurImage() colour values per row.
  const std::vector<TColor>& Pixels() const { return pixels_; }

 private:
  int largeur_;
  int hauteur_;
  std::vector<TColor> pixels_;
};
