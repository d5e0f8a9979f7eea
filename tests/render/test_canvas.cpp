// SPDX-License-Identifier: MIT
// The bitmap and canvas rules on small fixtures drawn as text.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "canvas_reference.h"
#include "render/canvas/bitmap.h"

namespace {

// Pen and brush differ from clBlack and clWhite, so in a drawing by Dessin untouched background,
// outline, fill and the default white brush (shown as '?') stay distinguishable.
constexpr TColor kPlume = 0x0000FF;   // '#'
constexpr TColor kBrosse = 0x00FF00;  // 'o'

// '.' black, '#' pen, 'o' brush, '?' anything else; rows joined by '|'.
std::string Dessin(const TBitmap& b) {
  std::string s;
  for (int y = 0; y < b.Height(); ++y) {
    // The separator goes between rows only, so a 3 x 2 bitmap reads "...|..." with no bar at the
    // end.
    if (y > 0) s += '|';
    for (int x = 0; x < b.Width(); ++x) {
      const TColor c = b.Canvas.Pixel(x, y);
      s += c == clBlack ? '.' : c == kPlume ? '#' : c == kBrosse ? 'o' : '?';
    }
  }
  return s;
}

// A black bitmap the way a frame starts, with the test's pen and brush.
void Preparer(TBitmap& b, int largeur, int hauteur) {
  // The brush must be black before the sizes are set, because a resize fills the bitmap with the
  // brush colour of that moment; the test's own colours follow once the background exists.
  b.Canvas.Brush.Color = clBlack;
  b.SetHeight(hauteur);
  b.SetWidth(largeur);
  b.Canvas.Pen.Color = kPlume;
  b.Canvas.Brush.Color = kBrosse;
  // Taking the changed area here drops what the resizes marked, so a test that reads it later sees
  // its own operations alone.
  b.Canvas.TakeChanged();
}

// Compares the four sides exactly: two empty boxes with different coordinates are not equal here.
bool Egaux(const TRect& a, const TRect& b) {
  return a.Left == b.Left && a.Top == b.Top && a.Right == b.Right && a.Bottom == b.Bottom;
}

}  // namespace

TEST(Bitmap, StartsEmptyWithWhiteBrushAndBlackPen) {
  TBitmap b;
  EXPECT_EQ(b.Width(), 0);
  EXPECT_EQ(b.Height(), 0);
  EXPECT_EQ(b.Canvas.Brush.Color, clWhite);
  EXPECT_EQ(b.Canvas.Pen.Color, clBlack);
  EXPECT_TRUE(b.Canvas.TakeChanged().Vide());
}

// Counts relative to the number alive at the start, so bitmaps held elsewhere in the process do
// not matter; each closing brace destroys one bitmap before the next check.
TEST(Bitmap, VivantsCountsTheBitmapsAlive) {
  const int avant = TBitmap::Alive();
  {
    TBitmap a;
    EXPECT_EQ(TBitmap::Alive(), avant + 1);
    {
      TBitmap b;
      EXPECT_EQ(TBitmap::Alive(), avant + 2);
    }
    EXPECT_EQ(TBitmap::Alive(), avant + 1);
  }
  EXPECT_EQ(TBitmap::Alive(), avant);
}

TEST(Bitmap, ResizingFillsWithTheBrush) {
  TBitmap b;
  b.SetHeight(2);  // 0 x 2: no pixel yet
  EXPECT_EQ(b.Height(), 2);
  b.SetWidth(3);
  EXPECT_EQ(Dessin(b), "???|???");  // the default brush is white
  EXPECT_EQ(b.Canvas.Pixel(0, 0), clWhite);

  b.Canvas.Brush.Color = clBlack;
  b.SetWidth(3);  // same size: nothing changes
  EXPECT_EQ(b.Canvas.Pixel(2, 1), clWhite);
  b.SetWidth(4);  // a new size is filled anew, the old content is gone
  EXPECT_EQ(Dessin(b), "....|....");

  b.Canvas.Brush.Color = kBrosse;
  b.SetHeight(3);
  EXPECT_EQ(Dessin(b), "oooo|oooo|oooo");

  // A negative width is taken as 0 and leaves the height as it was.
  b.SetWidth(-5);
  EXPECT_EQ(b.Width(), 0);
  EXPECT_EQ(b.Height(), 3);
}

TEST(Bitmap, PixelOutsideTheBitmap) {
  TBitmap b;
  Preparer(b, 3, 2);
  b.Canvas.SetPixel(1, 1, kPlume);
  // One point just past each of the four sides, then both int32 extremes, where an index computed
  // before the range check would overflow.
  for (const TPoint p : {TPoint{-1, 0}, TPoint{3, 0}, TPoint{0, -1}, TPoint{0, 2},
                         TPoint{INT32_MIN, INT32_MIN}, TPoint{INT32_MAX, INT32_MAX}}) {
    b.Canvas.SetPixel(p.x, p.y, kBrosse);  // ignored
    // Reading outside gives clBlack although the brush is kBrosse at this point.
    EXPECT_EQ(b.Canvas.Pixel(p.x, p.y), clBlack) << p.x << "," << p.y;
  }
  EXPECT_EQ(Dessin(b), "...|.#.");
  // Only the pixel at (1, 1) counts: the ignored writes must not widen the changed area.
  EXPECT_TRUE(Egaux(b.Canvas.TakeChanged(), {1, 1, 2, 2}));
}

TEST(Bitmap, ChangedAreaCoversEachClippedOperation) {
  TBitmap b;
  b.SetHeight(10);
  b.SetWidth(20);
  EXPECT_TRUE(Egaux(b.Canvas.TakeChanged(), {0, 0, 20, 10}));  // resizing: everything
  EXPECT_TRUE(b.Canvas.TakeChanged().Vide());                  // and it resets

  struct Cas {
    const char* nom;
    // A plain function pointer is enough because the lambdas below capture nothing.
    void (*dessiner)(TCanvas&);
    TRect attendu;
  };
  // All cases run in turn on the one 20 x 10 bitmap; each relies on TakeChanged having reset the
  // area after the case before it.
  const Cas cas[] = {
      {"pixel", [](TCanvas& c) { c.SetPixel(4, 5, kPlume); }, {4, 5, 5, 6}},
      {"pixel dehors", [](TCanvas& c) { c.SetPixel(20, 5, kPlume); }, {}},
      {"rectangle coupe", [](TCanvas& c) { c.FillRect({-5, 8, 3, 50}); }, {0, 8, 3, 10}},
      {"rectangle dehors", [](TCanvas& c) { c.FillRect({20, 0, 30, 10}); }, {}},
      {"deux operations",
       [](TCanvas& c) {
         // The two boxes {1, 1, 2, 2} and {10, 3, 15, 6} merge into the one box around both, {1,
         // 1, 15, 6}, including the untouched pixels between them.
         c.SetPixel(1, 1, kPlume);
         c.Rectangle(10, 3, 15, 6);
       },
       {1, 1, 15, 6}},
      {"ligne, bout exclu",
       [](TCanvas& c) {
         // The end (7, 4) is not drawn but still counts in the box, whose right and bottom are
         // exclusive: 7 + 1 = 8 and 4 + 1 = 5.
         c.MoveTo(2, 2);
         c.LineTo(7, 4);
       },
       {2, 2, 8, 5}},  // the box of both ends
      {"ligne immense",
       [](TCanvas& c) {
         // The span is 2^32 - 1 columns, too many for an int32; clipped to the bitmap, it leaves
         // columns 0 to 19 of row 3.
         c.MoveTo(INT32_MIN, 3);
         c.LineTo(INT32_MAX, 3);
       },
       {0, 3, 20, 4}},
      {"triangle", [](TCanvas& c) {
         const TPoint p[] = {{3, 1}, {8, 2}, {5, 6}};
         c.Polygon(p, 3);
       }, {3, 1, 9, 7}},
      {"triangle coupe", [](TCanvas& c) {
         // The vertices span x from -3 to 8 and y from -1 to 60; made half-open and clipped to 20
         // x 10, that is {0, 0, 9, 10}.
         const TPoint p[] = {{-3, -1}, {8, 2}, {5, 60}};
         c.Polygon(p, 3);
       }, {0, 0, 9, 10}},
  };
  for (const Cas& k : cas) {
    k.dessiner(b.Canvas);
    const TRect r = b.Canvas.TakeChanged();
    // An operation wholly outside must give back exactly {0, 0, 0, 0}, not just some box that
    // counts as empty.
    if (k.attendu.Vide()) {
      EXPECT_TRUE(Egaux(r, {})) << k.nom;
    } else {
      EXPECT_TRUE(Egaux(r, k.attendu))
          << k.nom << ": " << r.Left << "," << r.Top << "," << r.Right << "," << r.Bottom;
    }
  }

  // Marks are clipped, then merged: {0, 7, 3, 10} and {15, 0, 20, 1} together span the whole
  // bitmap.
  b.Canvas.MarkChanged({-4, 7, 3, 12});
  b.Canvas.MarkChanged({15, -2, 25, 1});
  EXPECT_TRUE(Egaux(b.Canvas.TakeChanged(), {0, 0, 20, 10}));
  // One box lies right of the bitmap and the other has no width, so neither leaves a mark.
  b.Canvas.MarkChanged({30, 0, 40, 5});
  b.Canvas.MarkChanged({5, 5, 5, 9});
  EXPECT_TRUE(Egaux(b.Canvas.TakeChanged(), {}));

  // A smaller size drops what was marked beyond it; size 0 marks nothing.
  b.Canvas.SetPixel(19, 9, kPlume);
  b.SetWidth(8);
  EXPECT_TRUE(Egaux(b.Canvas.TakeChanged(), {0, 0, 8, 10}));
  b.Canvas.SetPixel(7, 9, kPlume);
  b.SetHeight(0);
  EXPECT_TRUE(Egaux(b.Canvas.TakeChanged(), {}));
}

TEST(FillRect, CoversTheHalfOpenBoxOfItsOrderedCorners) {
  struct Cas {
    TRect r;
    const char* attendu;
  };
  // Corners may come in either order, and the right and bottom sides are left out. In the int32
  // extremes case the width is 2^32 - 1, so a subtraction in 32 bits before clipping would
  // overflow.
  const Cas cas[] = {
      {{1, 1, 3, 2}, ".....|.oo..|.....|....."},
      {{3, 2, 1, 1}, ".....|.oo..|.....|....."},  // reversed corners
      {{2, 2, 2, 4}, ".....|.....|.....|....."},  // zero width
      {{-10, -10, 1, 1}, "o....|.....|.....|....."},
      {{4, 3, 100, 100}, ".....|.....|.....|....o"},
      {{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX}, "ooooo|ooooo|ooooo|ooooo"},
      {{5, 0, 9, 4}, ".....|.....|.....|....."},
  };
  for (const Cas& k : cas) {
    TBitmap b;
    Preparer(b, 5, 4);
    b.Canvas.FillRect(k.r);
    EXPECT_EQ(Dessin(b), k.attendu) << k.r.Left << "," << k.r.Top << "," << k.r.Right << ","
                                    << k.r.Bottom;
  }
}

TEST(Rectangle, BorderInThePenInsideInTheBrush) {
  struct Cas {
    int32_t x1, y1, x2, y2;
    bool memeCouleur;
    const char* attendu;
  };
  // The first case covers columns 1 to 4 and rows 0 to 3, with the pen on the outermost ones. The
  // border belongs to the rectangle as given, not to its visible part: with corners (-1, -1) and
  // (3, 3) the left border is at column -1, so column 0 shows the brush.
  const Cas cas[] = {
      {1, 0, 5, 4, false, ".####.|.#oo#.|.#oo#.|.####.|......"},
      {1, 0, 5, 4, true, ".oooo.|.oooo.|.oooo.|.oooo.|......"},
      {5, 4, 1, 0, false, ".####.|.#oo#.|.#oo#.|.####.|......"},
      {1, 1, 2, 4, false, "......|.#....|.#....|.#....|......"},  // one column
      {1, 1, 3, 3, false, "......|.##...|.##...|......|......"},
      {3, 3, 3, 5, false, "......|......|......|......|......"},
      {-1, -1, 3, 3, false, "oo#...|oo#...|###...|......|......"},  // top-left border cut off
      {3, 2, 100, 100, false, "......|......|...###|...#oo|...#oo"},
      {INT32_MIN, 2, INT32_MAX, 3, false, "......|......|######|......|......"},
  };
  for (const Cas& k : cas) {
    TBitmap b;
    Preparer(b, 6, 5);
    // With pen and brush alike, border and inside must merge into one even block of the same
    // extent.
    if (k.memeCouleur) b.Canvas.Pen.Color = kBrosse;
    b.Canvas.Rectangle(k.x1, k.y1, k.x2, k.y2);
    EXPECT_EQ(Dessin(b), k.attendu) << k.x1 << "," << k.y1 << "," << k.x2 << "," << k.y2;
  }
}

TEST(LineTo, LeavesOutTheEndAndMovesThePen) {
  struct Cas {
    TPoint de, a;
    const char* attendu;
  };
  // One pixel per step along the longer axis, the other coordinate rounded with halves towards
  // larger values. From (0, 3) to (4, 1) the offsets 0, -0.5, -1, -1.5 round to 0, 0, -1, -1,
  // giving rows 3, 3, 2, 2.
  const Cas cas[] = {
      {{0, 0}, {3, 0}, "###..|.....|.....|....."},
      {{3, 0}, {0, 0}, ".###.|.....|.....|....."},
      {{2, 2}, {2, 2}, ".....|.....|.....|....."},  // zero length: nothing
      {{0, 0}, {3, 3}, "#....|.#...|..#..|....."},
      {{0, 3}, {4, 1}, ".....|.....|..##.|##..."},  // halves round downwards on screen
      {{4, 1}, {0, 3}, ".....|....#|..##.|.#..."},  // ... either way round
      {{1, 0}, {2, 4}, ".#...|.#...|..#..|..#.."},
      {{-2, 1}, {9, 1}, ".....|#####|.....|....."},
      {{4, -5}, {4, 9}, "....#|....#|....#|....#"},
  };
  for (const Cas& k : cas) {
    TBitmap b;
    Preparer(b, 5, 4);
    b.Canvas.MoveTo(k.de.x, k.de.y);
    b.Canvas.LineTo(k.a.x, k.a.y);
    EXPECT_EQ(Dessin(b), k.attendu) << k.de.x << "," << k.de.y << " -> " << k.a.x << "," << k.a.y;
  }

  // The pen stays at the end point: the next line starts there and draws it.
  TBitmap b;
  Preparer(b, 5, 4);
  b.Canvas.MoveTo(0, 0);
  b.Canvas.LineTo(4, 0);
  b.Canvas.LineTo(4, 3);
  // A line to the current position has no length and draws nothing, so (4, 3), left out as the end
  // of the line before, stays black.
  b.Canvas.LineTo(4, 3);
  EXPECT_EQ(Dessin(b), "#####|....#|....#|.....");
}

TEST(LineTo, HugeCoordinatesFollowTheRule) {
  // Spans of up to 2^32 - 1 and slopes whose products outgrow 64 bits, for which the reference
  // works in 128 bits.
  const TPoint cas[][2] = {
      {{INT32_MIN, INT32_MIN}, {INT32_MAX, INT32_MAX}},
      {{INT32_MAX, INT32_MIN}, {INT32_MIN, INT32_MAX}},
      {{-(1 << 28), 3}, {1 << 28, 5}},
      {{5, -(1 << 28)}, {6, 1 << 28}},
      {{INT32_MIN, 7}, {INT32_MAX, 0}},
      {{-1000000007, -999999937}, {1000000009, 1000000021}},
      {{3, 4}, {INT32_MAX, INT32_MIN}},
      {{INT32_MAX, 2}, {3, 2}},
  };
  for (const auto& k : cas) {
    TBitmap b;
    Preparer(b, 17, 11);
    ImageReference ref(17, 11, clBlack);
    b.Canvas.MoveTo(k[0].x, k[0].y);
    b.Canvas.LineTo(k[1].x, k[1].y);
    // The reference tests each of the 17 x 11 pixels against the rule, so its cost does not depend
    // on the length of the line.
    ref.Ligne(k[0], k[1], kPlume);
    EXPECT_EQ(std::vector<TColor>(b.Pixels(), b.Pixels() + 17 * 11), ref.pixels)
        << k[0].x << "," << k[0].y << " -> " << k[1].x << "," << k[1].y;
  }
}

TEST(Polygon, PointsOnOneLineOrCoinciding) {
  struct Cas {
    std::vector<TPoint> p;
    const char* attendu;
  };
  // Each edge leaves out its end and the next edge starts by drawing it, so two points give both
  // ends. The closing edge retraces the others because halves round the same way in both
  // directions: (5, 3) back to (1, 1) meets the same pixels as the two edges going out.
  const Cas cas[] = {
      {{{1, 1}, {3, 2}, {5, 3}}, "......|.#....|..##..|....##"},  // on one line: the line
      {{{5, 3}, {1, 1}, {3, 2}}, "......|.#....|..##..|....##"},
      {{{2, 2}, {2, 2}, {2, 2}}, "......|......|..#...|......"},  // one pixel
      {{{4, 1}}, "......|....#.|......|......"},
      {{{0, 0}, {3, 0}}, "####..|......|......|......"},  // both ends
      {{{1, 0}, {1, 3}, {1, 1}, {1, 2}}, ".#....|.#....|.#....|.#...."},
      {{}, "......|......|......|......"},
  };
  for (const Cas& k : cas) {
    TBitmap b;
    Preparer(b, 6, 4);
    // For the empty list data() may be null; with a count of 0 nothing may be drawn.
    b.Canvas.Polygon(k.p.data(), static_cast<int>(k.p.size()));
    EXPECT_EQ(Dessin(b), k.attendu) << k.p.size() << " points";
  }
}

TEST(Polygon, OutlineOverTheFill) {
  TBitmap b;
  Preparer(b, 7, 6);
  const TPoint p[] = {{0, 0}, {6, 0}, {6, 5}, {0, 5}};
  b.Canvas.Polygon(p, 4);
  EXPECT_EQ(Dessin(b), "#######|#ooooo#|#ooooo#|#ooooo#|#ooooo#|#######");
  // The pen position is left alone.
  b.Canvas.MoveTo(1, 2);
  // Drawn between MoveTo and LineTo to show that its outline does not move the pen: the white line
  // must still start at (1, 2) and cover (1, 2) and (2, 2).
  b.Canvas.Polygon(p, 4);
  b.Canvas.Pen.Color = clWhite;
  b.Canvas.LineTo(3, 2);
  EXPECT_EQ(Dessin(b), "#######|#ooooo#|#??ooo#|#ooooo#|#ooooo#|#######");
}

// What lies inside is drawn as if the bitmap were unbounded, at every side.
TEST(Polygon, ClippedAtTheFourEdgesByTheRule) {
  const std::vector<TPoint> cas[] = {
      {{-4, 2}, {5, 4}, {-2, 9}},                         // left
      {{9, 1}, {16, 3}, {8, 6}},                          // right
      {{3, -5}, {9, 2}, {1, 3}},                          // top
      {{2, 5}, {10, 12}, {6, 4}},                         // bottom
      {{-20, -20}, {40, -10}, {5, 40}},                   // all four
      {{-30, 3}, {30, 4}, {0, 4}},                        // flat, across
      {{INT32_MIN, 2}, {INT32_MAX, 5}, {3, INT32_MAX}},   // anywhere in int32
      {{-(1 << 28), -(1 << 28)}, {1 << 28, 3}, {2, 1 << 28}},
      {{-5, -5}, {15, -5}, {15, 12}, {-5, 12}},           // a square around it all
  };
  for (const auto& p : cas) {
    TBitmap b;
    Preparer(b, 12, 8);
    ImageReference ref(12, 8, clBlack);
    b.Canvas.Polygon(p.data(), static_cast<int>(p.size()));
    // The reference fills, then draws the outline, on its own black image. Clipping the vertices
    // to the bitmap first would bend the edges and show up as differing pixels.
    ref.Polygone(p.data(), static_cast<int>(p.size()), kPlume, kBrosse);
    EXPECT_EQ(std::vector<TColor>(b.Pixels(), b.Pixels() + 12 * 8), ref.pixels)
        << p[0].x << "," << p[0].y << " ...";
  }
  // A square around the whole bitmap is all fill: its outline lies outside.
  TBitmap b;
  Preparer(b, 3, 2);
  // The outline runs along columns -1 and 4 and rows -1 and 3, all outside the 3 x 2 bitmap, so no
  // pen pixel may appear on its border.
  const TPoint carre[] = {{-1, -1}, {4, -1}, {4, 3}, {-1, 3}};
  b.Canvas.Polygon(carre, 4);
  EXPECT_EQ(Dessin(b), "ooo|ooo");
}

TEST(Bitmap, NumeroDiffersForEveryBitmap) {
  TBitmap a;
  const uint64_t premier = a.Serial();
  EXPECT_NE(TBitmap().Serial(), premier);
  // Both temporaries live until the end of the whole expression, so this compares two bitmaps
  // alive at once.
  EXPECT_NE(TBitmap().Serial(), TBitmap().Serial());
}
