// SPDX-License-Identifier: MIT
// The off-screen frame: a 32-bit bitmap and the canvas that draws into it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "render/canvas/couleur.h"
#include "render/canvas/file_triangles.h"
#include "render/canvas/pixels.h"
#include "render/canvas/rectangle.h"
#include "render/canvas/triangle_uni.h"

class TBitmap;

// Drawing rules, so that every picture is exact and repeatable. Pixel (x, y)
// is the unit square whose centre is (x + 1/2, y + 1/2).
// - FillRect and Rectangle cover Left <= x < Right, Top <= y < Bottom; both
//   first put reversed corners in order (swap x1, x2 when x2 < x1; y alike).
//   Rectangle fills that block with the brush and draws its 1-pixel border
//   (columns Left and Right-1, rows Top and Bottom-1) with the pen: a
//   Rectangle whose pen and brush share a colour is exactly FillRect.
// - LineTo draws the segment from the pen position towards (x, y) and moves
//   the pen there. With n = max(|dx|, |dy|) it covers, for t = 0 .. n-1,
//   (x0 + R(t dx / n), y0 + R(t dy / n)), R rounding halves towards
//   +infinity: the end point is left out, a zero-length line draws nothing, and
//   a segment covers the same pixels either way round (but for that end).
// - Polygon fills the pixels whose centres lie inside, by the even-odd rule
//   (for three points: inside the triangle); a centre exactly on an edge is
//   inside when the edge is a left edge, outside on a right edge (top-left
//   rule; with whole-number points no centre lies on a horizontal edge). Then
//   it draws the closed outline with the pen: every edge by the LineTo rule,
//   and every point, so points on one line show as that line and coinciding
//   points as one pixel. It leaves the pen position alone.
// - Everything outside the bitmap is clipped, whatever the int32 coordinates;
//   the time spent is that of the visible part. SetPixel outside is ignored,
//   Pixel outside gives clBlack.
// - Every drawing operation widens the canvas's changed area by the bounding
//   box of what it may have drawn, clipped to the bitmap; resizing the bitmap
//   makes all of it changed.
class TCanvas {
 public:
  struct TBrush { TColor Color = clWhite; } Brush;
  struct TPen { TColor Color = clBlack; } Pen;

  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;

  void FillRect(const TRect& r);
  void Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
  void Polygon(const TPoint* points, int n);
  // Exactly, for each in order: Pen.Color = Brush.Color = couleur, then
  // Polygon(p, 3); the pen and the brush keep the last colour.
  void Triangles(const TTriangleUni* triangles, size_t n);
  void MoveTo(int32_t x, int32_t y);
  void LineTo(int32_t x, int32_t y);
  inline void SetPixel(int32_t x, int32_t y, TColor c);  // Pixels[x, y] := c
  TColor Pixel(int32_t x, int32_t y) const;       // clBlack outside

  // What was drawn since the last call, which resets it; an empty result is
  // {0, 0, 0, 0}.
  TRect TakeChanged();
  void MarkChanged(const TRect& r);  // widens the changed area (clipped)

 private:
  friend class TBitmap;
  explicit TCanvas(TBitmap& b) : bitmap_(b) {}
  TBitmap& bitmap_;
  TPoint pen_{};
  TRect modifie_ = kRectRien;
};

// A new bitmap is 0 x 0 with a white brush and a black pen.
class TBitmap {
 public:
  TBitmap();
  ~TBitmap();
  TBitmap(const TBitmap&) = delete;
  TBitmap& operator=(const TBitmap&) = delete;

  int Width() const { return largeur_; }
  int Height() const { return hauteur_; }
  // Resizing fills the whole bitmap with the canvas's brush colour and marks
  // it all changed on the canvas; setting the size it already has changes nothing. A
  // negative size counts as 0.
  void SetWidth(int w);
  void SetHeight(int h);

  TCanvas Canvas;

  // Row-major colour values, Width() per row, row 0 at the top: the picture
  // as every canvas operation so far leaves it (triangles held back are drawn
  // first). Pixels written through the pointer come after those operations
  // and before the canvas's next ones.
  const TColor* Pixels() const {
    Achever();
    return pixels_.data();
  }
  TColor* Pixels() {
    Achever();
    return pixels_.data();
  }
  // Gives the colour values away, the bitmap left 0 x 0: the picture a pass
  // leaves, kept without a copy.
  TPixels ReleasePixels();

  // Bitmaps alive in the process: every pass releases its frame.
  static int Alive();
  // Different for every bitmap the process creates, even at a reused address.
  uint64_t Serial() const { return numero_; }

 private:
  friend class TCanvas;
  void Redimensionner(int w, int h);
  // Draws the triangles held back: what the picture already is, so const.
  void Achever() const {
    if (!file_.Vide()) file_.Dessiner();
  }
  int largeur_ = 0;
  int hauteur_ = 0;
  mutable TPixels pixels_;
  mutable TFileTriangles file_;
  uint64_t numero_ = 0;
};

// Inline: the point renderer sets one pixel per cell.
inline void TCanvas::SetPixel(int32_t x, int32_t y, TColor c) {
  TBitmap& b = bitmap_;
  b.Achever();
  if (static_cast<uint32_t>(x) >= static_cast<uint32_t>(b.largeur_) ||
      static_cast<uint32_t>(y) >= static_cast<uint32_t>(b.hauteur_))
    return;
  b.pixels_[static_cast<size_t>(y) * static_cast<size_t>(b.largeur_) + static_cast<size_t>(x)] = c;
  modifie_ = Union(modifie_, {x, y, x + 1, y + 1});
}
