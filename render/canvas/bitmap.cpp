// SPDX-License-Identifier: MIT
// The bitmap's storage, and the canvas operations with their changed area.
#include "render/canvas/bitmap.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "equipe/equipe.h"
#include "render/canvas/raster_cible.h"
#include "render/canvas/raster_ligne.h"
#include "render/canvas/raster_polygone.h"
#include "render/canvas/raster_triangle.h"

namespace {
int vivants = 0;

// n values of one colour, the room taken afresh; a large picture is filled
// in slices on several threads.
void Remplir(TPixels& pixels, size_t n, TColor couleur) {
  // Emptied first, so that resize has no old pixels to carry over if it must take new room.
  pixels.clear();
  pixels.resize(n);
  const TFileTriangles::TReglages& r = TFileTriangles::Reglages();
  RemplirEnTranches(pixels.data(), n, couleur, static_cast<int64_t>(n) >= r.pixelsMin ? r.fils : 1);
}
}  // namespace

TBitmap::TBitmap() : Canvas(*this) {
  // Numbers start at 1 and are not given back on destruction, unlike the count in vivants.
  static uint64_t crees = 0;
  numero_ = ++crees;
  ++vivants;
}

TBitmap::~TBitmap() { --vivants; }

int TBitmap::Alive() { return vivants; }

// Each setter fills by itself: on a new bitmap SetWidth(640) makes 640 x 0, without pixels, and
// SetHeight then gives it rows.
void TBitmap::SetWidth(int w) { Redimensionner(std::max(w, 0), hauteur_); }

void TBitmap::SetHeight(int h) { Redimensionner(largeur_, std::max(h, 0)); }

// The order matters: triangles held back were handed the present pixel storage and size, so they
// are finished before either changes. Setting the same size returns before that and leaves pixels
// and changed area alone.
void TBitmap::Redimensionner(int w, int h) {
  if (w == largeur_ && h == hauteur_) return;
  Achever();  // held back for the old size
  file_.Recommencer();
  largeur_ = w;
  hauteur_ = h;
  Remplir(pixels_, static_cast<size_t>(w) * static_cast<size_t>(h), Canvas.Brush.Color);
  // Everything is new, and nothing outside the new size may stay marked.
  Canvas.modifie_ = kRectRien;
  Canvas.MarkChanged({0, 0, w, h});
}

// Hands the pixels over by a swap, without copying them, once the triangles held back are drawn.
// The bitmap is left 0 x 0 with nothing marked; its number and the canvas's colours stay.
TPixels TBitmap::ReleasePixels() {
  Achever();
  TPixels p;
  p.swap(pixels_);
  largeur_ = 0;
  hauteur_ = 0;
  Canvas.modifie_ = kRectRien;
  return p;
}

TRect TCanvas::TakeChanged() {
  const TRect r = modifie_;
  modifie_ = kRectRien;
  // The reversed box that means "nothing" stays internal; callers get {0, 0, 0, 0} instead.
  return r.Vide() ? TRect{} : r;
}

void TCanvas::MarkChanged(const TRect& r) {
  const TRasterCible cible{nullptr, bitmap_.Width(), bitmap_.Height(), &modifie_};  // bounds only
  if (r.Vide()) return;
  // The bounds are widened by inclusive corners, hence the - 1: {0, 0, 4, 3} passes (0, 0) and (3,
  // 2).
  cible.ElargirBornes(r.Left, r.Top, int64_t{r.Right} - 1, int64_t{r.Bottom} - 1);
}

namespace {

// The target carries the address of the changed area, so the raster routines can widen it as they
// draw.
TRasterCible Cible(TBitmap& b, TRect& modifie) {
  return TRasterCible{b.Pixels(), b.Width(), b.Height(), &modifie};
}

// Fills [x0, x1) x [y0, y1), given in order, clipped to the bitmap.
void RemplirBloc(const TRasterCible& c, int64_t x0, int64_t y0, int64_t x1, int64_t y1,
                 TColor couleur) {
  x0 = std::max<int64_t>(x0, 0);
  y0 = std::max<int64_t>(y0, 0);
  x1 = std::min<int64_t>(x1, c.largeur);
  y1 = std::min<int64_t>(y1, c.hauteur);
  if (x0 >= x1 || y0 >= y1) return;
  for (int64_t y = y0; y < y1; ++y) {
    TColor* ligne = c.pixels + y * c.largeur;
    std::fill(ligne + x0, ligne + x1, couleur);
  }
  c.ElargirBornes(x0, y0, x1 - 1, y1 - 1);
}

}  // namespace

void TCanvas::FillRect(const TRect& r) {
  const TRasterCible c = Cible(bitmap_, modifie_);
  RemplirBloc(c, std::min(r.Left, r.Right), std::min(r.Top, r.Bottom),
              std::max(r.Left, r.Right), std::max(r.Top, r.Bottom), Brush.Color);
}

void TCanvas::Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  const TRasterCible c = Cible(bitmap_, modifie_);
  const int64_t gauche = std::min(x1, x2), droite = std::max(x1, x2);
  const int64_t haut = std::min(y1, y2), bas = std::max(y1, y2);
  // A block without width or height must stop here, or the border fills below would paint a row or
  // column outside it.
  if (gauche == droite || haut == bas) return;
  RemplirBloc(c, gauche, haut, droite, bas, Brush.Color);
  if (Pen.Color == Brush.Color) return;
  RemplirBloc(c, gauche, haut, droite, haut + 1, Pen.Color);
  RemplirBloc(c, gauche, bas - 1, droite, bas, Pen.Color);
  RemplirBloc(c, gauche, haut, gauche + 1, bas, Pen.Color);
  RemplirBloc(c, droite - 1, haut, droite, bas, Pen.Color);
}

void TCanvas::Polygon(const TPoint* points, int n) {
  if (n <= 0) return;
  if (n == 3) {
    TBitmap& b = bitmap_;
    TRect zone;
    // A triangle the queue accepts is drawn later, but its zone is marked now, so the changed area
    // already counts it. A refused one is drawn at once below.
    if (!b.file_.Refuse() && b.file_.Retenir(b.pixels_.data(), b.largeur_, b.hauteur_, points, Brush.Color, Pen.Color, &zone)) {
      if (!zone.Vide()) modifie_ = Union(modifie_, zone);
      return;
    }
    DessinerTriangle(Cible(bitmap_, modifie_), points, Brush.Color, Pen.Color);
    return;
  }
  const TRasterCible c = Cible(bitmap_, modifie_);
  // Fill first, outline second: the pen has to cover the brush along the edges.
  RemplirPolygone(c, points, n, Brush.Color);
  TracerContour(c, points, n, Pen.Color);
}

// Gives the queue as long a run as it accepts, draws the triangle it stopped at, then offers the
// rest again. With n = 5 and two accepted, triangle 2 is drawn directly and i resumes at 3.
void TCanvas::Triangles(const TTriangleUni* triangles, size_t n) {
  if (n == 0) return;
  TBitmap& b = bitmap_;
  size_t i = 0;
  // Held back while the bitmap takes them; one it refuses is drawn at once,
  // and once it refuses them all the rest are drawn in one run.
  while (i < n && !b.file_.Refuse()) {
    TRect zone = kRectRien;
    i += b.file_.RetenirUnis(b.pixels_.data(), b.largeur_, b.hauteur_, triangles + i, n - i, &zone);
    if (!zone.Vide()) modifie_ = Union(modifie_, zone);
    if (i == n) break;
    DessinerTriangle(Cible(b, modifie_), triangles[i].p, triangles[i].couleur, triangles[i].couleur);
    ++i;
  }
  if (i < n) DessinerTrianglesUnis(Cible(b, modifie_), triangles + i, n - i);
  // Pen and brush end on the last triangle's colour, as if each had been drawn by setting both and
  // calling Polygon; an empty list leaves them alone.
  Pen.Color = triangles[n - 1].couleur;
  Brush.Color = triangles[n - 1].couleur;
}

void TCanvas::MoveTo(int32_t x, int32_t y) { pen_ = {x, y}; }

void TCanvas::LineTo(int32_t x, int32_t y) {
  const TPoint fin{x, y};
  TracerLigne(Cible(bitmap_, modifie_), pen_, fin, Pen.Color);
  // The pen moves to the end point even when the whole segment was clipped away.
  pen_ = fin;
}

TColor TCanvas::Pixel(int32_t x, int32_t y) const {
  const TBitmap& b = bitmap_;
  if (x < 0 || y < 0 || x >= b.Width() || y >= b.Height()) return clBlack;
  return b.Pixels()[static_cast<size_t>(y) * static_cast<size_t>(b.Width()) + static_cast<size_t>(x)];
}
