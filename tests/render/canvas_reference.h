// SPDX-License-Identifier: MIT
// A slow, per-pixel statement of the canvas rules, to check the rasterisers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "render/canvas/bitmap.h"

// Each operation visits every pixel of the image and decides from the rule
// alone, in exact 128-bit arithmetic, whether the pixel is covered.
struct ImageReference {
  int largeur;
  int hauteur;
  std::vector<TColor> pixels;

  ImageReference(int l, int h, TColor fond)
      : largeur(l), hauteur(h), pixels(static_cast<size_t>(l) * static_cast<size_t>(h), fond) {}
  TColor& At(int x, int y) { return pixels[static_cast<size_t>(y) * largeur + x]; }

  void RemplirRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, TColor brosse);
  void Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2, TColor plume, TColor brosse);
  void Ligne(TPoint a, TPoint b, TColor plume);  // b left out
  void RemplirPolygone(const TPoint* p, int n, TColor brosse);
  void Polygone(const TPoint* p, int n, TColor plume, TColor brosse);
};

// Whether pixel (x, y) is one of the t = 0 .. n-1 pixels of the segment a -> b.
bool SurLigne(TPoint a, TPoint b, int64_t x, int64_t y);

// Whether the centre of pixel (x, y) lies inside the polygon (even-odd,
// centres on an edge counted as right of it).
bool CentreDedans(const TPoint* p, int n, int64_t x, int64_t y);
