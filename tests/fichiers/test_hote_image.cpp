// SPDX-License-Identifier: MIT
// The tool's picture: the last frame presented, taken at its end without a copy.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <vector>

#include "fichiers/hote_image.h"
#include "render/trame.h"

namespace {

// A frame of the host's size with one green pixel at (x, 0), presented
// (or not), and drawn on afterwards (or not).
void Trame(THoteDessin& hote, int x, bool presenter, bool dessinerApres,
           const std::function<void()>& messages = nullptr) {
  TTrame trame(hote);
  trame.Canvas().SetPixel(x, 0, clGreen);
  if (presenter) trame.FinRangee();
  if (messages) messages();
  if (dessinerApres) trame.Canvas().SetPixel(x, 1, clWhite);
}

TPixels Attendue(int largeur, int hauteur, std::vector<int> verts) {
  TPixels p(static_cast<size_t>(largeur) * static_cast<size_t>(hauteur), clBlack);
  for (int x : verts) p[static_cast<size_t>(x)] = clGreen;
  return p;
}

TEST(HoteImage, ThePictureIsTheLastFramePresentedAsPresented) {
  struct Cas {
    const char* nom;
    std::function<void(HoteImage&)> passes;
    TPixels attendue;
  };
  const Cas cas[] = {
      {"no pass", [](HoteImage&) {}, Attendue(4, 3, {})},
      {"one frame", [](HoteImage& h) { Trame(h, 1, true, false); }, Attendue(4, 3, {1})},
      {"a frame never presented keeps the picture",
       [](HoteImage& h) {
         Trame(h, 1, true, false);
         Trame(h, 2, false, true);
       },
       Attendue(4, 3, {1})},
      {"drawing never presented leaves no picture", [](HoteImage& h) { Trame(h, 1, true, true); },
       Attendue(4, 3, {})},
      {"a nested frame presented last is the picture",
       [](HoteImage& h) { Trame(h, 1, true, false, [&h] { Trame(h, 3, true, false); }); }, Attendue(4, 3, {3})},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    HoteImage hote(4, 3);
    c.passes(hote);
    EXPECT_EQ(hote.LargeurImage(), 4);
    EXPECT_EQ(hote.HauteurImage(), 3);
    EXPECT_EQ(hote.Pixels(), c.attendue);
    EXPECT_EQ(TBitmap::Alive(), 0);
  }
}

}  // namespace
