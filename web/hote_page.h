// SPDX-License-Identifier: MIT
// Where the page's render pass shows its frames: blocks of pixels handed to the page's script.
#pragma once

#include <cstdint>
#include <span>

#include "render/hote_dessin.h"

// The pass runs in a worker of the page; every block it hands over is copied
// to the canvas by the page. Blocks are gathered (one box around what
// changed) and sent at most every kIntervalleMs, the first one too, so that a
// short pass sends once: sending each strip would cost more than drawing it
// on a large picture. On a large one, where each block holds millions of
// pixels, the wait is also kFoisEnvoi times what the last block cost. What is
// still due goes at Retirer, so the page ends with the whole last frame.
// A tenth of a second: a pass shorter than that, which a user sees as at
// once, sends only its end; a block sent meanwhile is mostly sent again
// (a 3840 x 2160 poster's pass, about 0.1 s, took 13 % longer with its
// first block at 40 ms).
class HotePage : public THoteDessin {
 public:
  HotePage(int largeur, int hauteur);

  int LargeurImage() override { return largeur_; }
  int HauteurImage() override { return hauteur_; }
  void Presenter(const TBitmap& trame, std::span<const TRect> zones) override;
  void TraiterMessages() override {}
  void Retirer(TBitmap& trame, bool commePresentee) noexcept override;

  static constexpr double kIntervalleMs = 100;
  static constexpr double kFoisEnvoi = 10;
  static constexpr int kPresentationsParLecture = 8;

 private:
  void Envoyer(const TBitmap& trame);

  int largeur_;
  int hauteur_;
  TRect attente_ = kRectRien;  // changed and not yet sent
  double dernier_;             // when the last block went (or the pass began)
  double attendre_ = kIntervalleMs;  // before the next one
  int presentations_ = 0;            // since the clock was last read
};
