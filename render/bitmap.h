// The off-screen frame: a 32-bit bitmap and the canvas that draws into it.
#pragma once

#include <cstdint>
#include <vector>

#include "render/couleur.h"

struct TPoint {
  int32_t x = 0;
  int32_t y = 0;
};

// Half-open: covers Left <= x < Right, Top <= y < Bottom.
struct TRect {
  int32_t Left = 0;
  int32_t Top = 0;
  int32_t Right = 0;
  int32_t Bottom = 0;
  bool Vide() const { return Right <= Left || Bottom <= Top; }
};

class TBitmap;

// Drawing rules (every picture is exact and repeatable):
// - FillRect and Rectangle cover Left <= x < Right, Top <= y < Bottom;
//   Rectangle's outline is the border of that block in the pen colour.
// - LineTo draws from the pen position up to the end point, leaving the end
//   point out, then moves the pen there.
// - Polygon fills the pixels whose centres lie inside (top-left rule for
//   centres exactly on an edge) with the brush, then draws the closed outline
//   with the pen, every vertex included: points on one line show as a line.
// - Everything outside the bitmap is clipped, whatever the coordinates.
class TCanvas {
 public:
  struct TBrush { TColor Color = clWhite; } Brush;
  struct TPen { TColor Color = clBlack; } Pen;

  void FillRect(const TRect& r);
  void Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
  void Polygon(const TPoint* points, int n);
  void MoveTo(int32_t x, int32_t y);
  void LineTo(int32_t x, int32_t y);
  void SetPixel(int32_t x, int32_t y, TColor c);  // Pixels[x, y] := c
  TColor Pixel(int32_t x, int32_t y) const;       // clBlack outside

 private:
  friend class TBitmap;
  explicit TCanvas(TBitmap& b) : bitmap_(b) {}
  TBitmap& bitmap_;
  TPoint pen_{};
};

class TBitmap {
 public:
  TBitmap();
  ~TBitmap();
  TBitmap(const TBitmap&) = delete;
  TBitmap& operator=(const TBitmap&) = delete;

  int Width() const { return largeur_; }
  int Height() const { return hauteur_; }
  // Resizing fills the whole bitmap with the canvas's brush colour.
  void SetWidth(int w);
  void SetHeight(int h);

  TCanvas Canvas;

  // Row-major colour values, Width() per row.
  const TColor* Pixels() const { return pixels_.data(); }
  TColor* Pixels() { return pixels_.data(); }

  // What was drawn since the last call of PrendreModifie, which resets it.
  TRect PrendreModifie();
  void Marquer(const TRect& r);  // widen the changed area (clipped)

  // Bitmaps alive in the process: every pass releases its frame.
  static int Vivants();

 private:
  void Redimensionner(int w, int h);
  int largeur_ = 0;
  int hauteur_ = 0;
  std::vector<TColor> pixels_;
  TRect modifie_{};
};
