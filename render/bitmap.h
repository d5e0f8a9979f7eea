// The off-screen frame: a 32-bit bitmap and the canvas that draws into it.
#pragma once

#include <cstddef>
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
// - Every drawing operation widens the changed area by the bounding box of
//   what it may have drawn, clipped to the bitmap.
class TCanvas {
 public:
  struct TBrush { TColor Color = clWhite; } Brush;
  struct TPen { TColor Color = clBlack; } Pen;

  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;

  void FillRect(const TRect& r);
  void Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
  void Polygon(const TPoint* points, int n);
  void MoveTo(int32_t x, int32_t y);
  void LineTo(int32_t x, int32_t y);
  inline void SetPixel(int32_t x, int32_t y, TColor c);  // Pixels[x, y] := c
  TColor Pixel(int32_t x, int32_t y) const;       // clBlack outside

 private:
  friend class TBitmap;
  explicit TCanvas(TBitmap& b) : bitmap_(b) {}
  TBitmap& bitmap_;
  TPoint pen_{};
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
  // it all changed; setting the size it already has changes nothing. A
  // negative size counts as 0.
  void SetWidth(int w);
  void SetHeight(int h);

  TCanvas Canvas;

  // Row-major colour values, Width() per row, row 0 at the top.
  const TColor* Pixels() const { return pixels_.data(); }
  TColor* Pixels() { return pixels_.data(); }

  // What was drawn since the last call of PrendreModifie, which resets it;
  // an empty result is {0, 0, 0, 0}.
  TRect PrendreModifie();
  void Marquer(const TRect& r);  // widen the changed area (clipped)

  // A finer account for a renderer that writes scattered pixels itself: the
  // small blocks it changed, each also counted in the changed area. When
  // nothing else changed since the last PrendreModifie, ZonesPrises() then
  // gives those blocks (a host may copy them rather than the whole area);
  // otherwise it is empty and the area is the account.
  void MarquerZone(const TRect& r);
  const std::vector<TRect>& ZonesPrises() const { return zonesPrises_; }

  // Bitmaps alive in the process: every pass releases its frame.
  static int Vivants();
  // Different for every bitmap the process creates, even at a reused address.
  uint64_t Numero() const { return numero_; }

 private:
  friend class TCanvas;
  void Redimensionner(int w, int h);
  int largeur_ = 0;
  int hauteur_ = 0;
  std::vector<TColor> pixels_;
  // Accumulated bounds; "nothing" is the reversed box that any union absorbs.
  static constexpr TRect kRien{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
  TRect modifie_ = kRien;
  uint64_t numero_ = 0;
  TRect modifieZones_ = kRien;        // what the zones cover
  std::vector<TRect> zones_;          // since the last PrendreModifie
  std::vector<TRect> zonesPrises_;    // as that call left them
};

// Inline: the point renderer sets one pixel per cell.
inline void TCanvas::SetPixel(int32_t x, int32_t y, TColor c) {
  TBitmap& b = bitmap_;
  if (static_cast<uint32_t>(x) >= static_cast<uint32_t>(b.largeur_) ||
      static_cast<uint32_t>(y) >= static_cast<uint32_t>(b.hauteur_))
    return;
  b.pixels_[static_cast<size_t>(y) * static_cast<size_t>(b.largeur_) + static_cast<size_t>(x)] = c;
  TRect& m = b.modifie_;
  if (x < m.Left) m.Left = x;
  if (y < m.Top) m.Top = y;
  if (x + 1 > m.Right) m.Right = x + 1;
  if (y + 1 > m.Bottom) m.Bottom = y + 1;
}
