// SPDX-License-Identifier: MIT
// The fast rasterisers against the per-pixel statement of the same rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "canvas_reference.h"
#include "render/canvas/bitmap.h"
#include "render/canvas/raster_cible.h"
#include "render/canvas/raster_ligne.h"
#include "render/canvas/raster_minuscule.h"
#include "render/canvas/raster_polygone.h"
#include "render/canvas/raster_triangle.h"
#include "tests/sanitiseur.h"

namespace {

// A fixed, portable sequence (splitmix64), so every run checks the same cases.
class Hasard {
 public:
  explicit Hasard(uint64_t graine) : etat_(graine) {}
  uint64_t Suivant() {
    uint64_t z = (etat_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  int64_t Entre(int64_t bas, int64_t haut) {  // bounds included
    return bas + static_cast<int64_t>(Suivant() % static_cast<uint64_t>(haut - bas + 1));
  }
  int32_t Quelconque() { return static_cast<int32_t>(static_cast<uint32_t>(Suivant())); }

 private:
  uint64_t etat_;
};

// Points of the kinds a renderer and its extremes produce, for a W x H bitmap.
std::vector<TPoint> PointsAuHasard(Hasard& h, int n, int w, int hauteur) {
  std::vector<TPoint> p(static_cast<size_t>(n));
  auto petit = [&](int64_t bas, int64_t haut) { return static_cast<int32_t>(h.Entre(bas, haut)); };
  constexpr int32_t kBornes[] = {INT32_MIN, INT32_MIN + 1, -(1 << 29) - 1, -(1 << 29),
                                 -(1 << 29) + 1, -(1 << 28), -1, 0, 1, (1 << 28),
                                 (1 << 29) - 1, (1 << 29), (1 << 29) + 1, INT32_MAX - 1,
                                 INT32_MAX};
  const int sorte = static_cast<int>(h.Entre(0, 9));
  switch (sorte) {
    case 0:
    case 1:
    case 2: {  // a few pixels, like most of the renderer's triangles
      const int32_t x = petit(-3, w + 2), y = petit(-3, hauteur + 2);
      for (TPoint& q : p) q = {x + petit(-2, 2), y + petit(-2, 2)};
      break;
    }
    case 3:  // across the bitmap and a little beyond
      for (TPoint& q : p) q = {petit(-8, w + 8), petit(-8, hauteur + 8)};
      break;
    case 4:  // mostly outside
      for (TPoint& q : p) q = {petit(-300, 300), petit(-300, 300)};
      break;
    case 5:  // anywhere in int32
      for (TPoint& q : p) q = {h.Quelconque(), h.Quelconque()};
      break;
    case 6:  // the limits of the fast paths, mixed with points nearby
      for (TPoint& q : p) {
        q = {h.Entre(0, 2) == 0 ? petit(-2, w + 2) : kBornes[h.Entre(0, 14)],
             h.Entre(0, 2) == 0 ? petit(-2, hauteur + 2) : kBornes[h.Entre(0, 14)]};
      }
      break;
    case 7: {  // on one line, or coinciding
      const int32_t x = petit(-4, w + 4), y = petit(-4, hauteur + 4);
      const int32_t dx = petit(-3, 3), dy = petit(-3, 3);
      for (TPoint& q : p) {
        const int32_t k = petit(-6, 6);
        q = {x + k * dx, y + k * dy};
      }
      break;
    }
    case 8: {  // long and thin: one point far away
      for (TPoint& q : p) q = {petit(-2, w + 2), petit(-2, hauteur + 2)};
      p[static_cast<size_t>(h.Entre(0, n - 1))] = {petit(-(1 << 20), 1 << 20),
                                                   petit(-(1 << 20), 1 << 20)};
      break;
    }
    default:  // one point anywhere
      for (TPoint& q : p) q = {petit(-3, w + 3), petit(-3, hauteur + 3)};
      p[0] = {h.Quelconque(), h.Quelconque()};
      break;
  }
  return p;
}

std::string Decrire(const std::vector<TPoint>& p) {
  std::ostringstream s;
  for (const TPoint& q : p) s << "(" << q.x << "," << q.y << ") ";
  return s.str();
}

// A black bitmap of w x h, sized the way a frame is.
void Noircir(TBitmap& b, int w, int h) {
  b.Canvas.Brush.Color = clBlack;
  b.SetHeight(h);
  b.SetWidth(w);
}

TColor CouleurAuHasard(Hasard& h) { return static_cast<TColor>(h.Entre(1, 0xFFFFFF)); }

// The pixels under test with guard rows above and below, which must stay as
// they are: a clipping fault would write there before it shows inside.
constexpr TColor kGarde = 0xABCDEF;
constexpr int kRangsGarde = 3;

struct Banc {
  int largeur, hauteur;
  std::vector<TColor> memoire;
  TRect modifie{};
  ImageReference ref;
  Banc(int w, int h)
      : largeur(w), hauteur(h),
        memoire(static_cast<size_t>(w) * static_cast<size_t>(h + 2 * kRangsGarde), kGarde),
        ref(w, h, clBlack) {
    std::fill(Pixels(), Pixels() + w * h, clBlack);
  }
  TColor* Pixels() { return memoire.data() + kRangsGarde * largeur; }
  TRasterCible Cible() { return TRasterCible{Pixels(), largeur, hauteur, &modifie}; }
  bool GardesIntactes() {
    const auto garde = [](TColor c) { return c == kGarde; };
    return std::all_of(memoire.begin(), memoire.begin() + kRangsGarde * largeur, garde) &&
           std::all_of(memoire.end() - kRangsGarde * largeur, memoire.end(), garde);
  }
  bool Pareils() {
    return GardesIntactes() && std::equal(ref.pixels.begin(), ref.pixels.end(), Pixels());
  }
};

// The triangle fill alone as the canvas makes it: its own path within range,
// the general one beyond.
void RemplirTriangle(const TRasterCible& c, const TPoint* p, TColor couleur) {
  if (!RemplirTriangleSur(c, p, couleur)) RemplirPolygone(c, p, 3, couleur);
}

struct Polygone {
  std::vector<TPoint> p;
  TColor plume, brosse;
};

Polygone PolygoneAuHasard(Hasard& hasard, int n, int w, int h) {
  const int points =
      n > 0 ? n : (hasard.Entre(0, 3) > 0 ? 3 : static_cast<int>(hasard.Entre(1, 7)));
  Polygone q{PointsAuHasard(hasard, points, w, h), CouleurAuHasard(hasard), 0};
  q.brosse = hasard.Entre(0, 3) == 0 ? q.plume : CouleurAuHasard(hasard);
  return q;
}

// Draws `combien` random polygons of `n` points (n = 0: 3 mostly, else 1 to 7)
// with the rasterisers and with the reference, comparing after each.
void ComparerPolygones(uint64_t graine, int w, int h, int combien, int n) {
  Hasard hasard(graine);
  Banc banc(w, h);
  for (int i = 0; i < combien; ++i) {
    const Polygone q = PolygoneAuHasard(hasard, n, w, h);
    const int points = static_cast<int>(q.p.size());
    if (points == 3) {
      DessinerTriangle(banc.Cible(), q.p.data(), q.brosse, q.plume);
    } else {
      RemplirPolygone(banc.Cible(), q.p.data(), points, q.brosse);
      TracerContour(banc.Cible(), q.p.data(), points, q.plume);
    }
    banc.ref.Polygone(q.p.data(), points, q.plume, q.brosse);
    ASSERT_TRUE(banc.Pareils()) << "polygon " << i << ": " << Decrire(q.p);
  }
}

}  // namespace

TEST(Differential, SmallBitmapsAndPolygonsOfEveryKind) {
  ComparerPolygones(1, 23, 17, 30000, 0);
}

TEST(Differential, TrianglesOnALargerBitmap) {
  ComparerPolygones(2, 61, 47, 3000, 3);
}

TEST(Differential, PolygonsOfFourPointsAndMore) {
  for (int n = 4; n <= 9; ++n) ComparerPolygones(10 + static_cast<uint64_t>(n), 19, 13, 2000, n);
}

// Large bitmaps and one vertex far off: such a triangle's edge values grow
// with the far vertex's distance times the bitmap's size, beyond what the
// four-lane path's 32-bit lanes hold unless the small-triangle bound sends it
// to the 64-bit path. The triangle path against the general one (checked
// against the per-pixel statement above, and too slow itself at this size).
TEST(Differential, LargeBitmapsAndFarVertices) {
#ifdef QUELVAN_SOUS_SANITISEUR
  constexpr int kDivise = 10;
#else
  constexpr int kDivise = 1;
#endif
  struct Cas {
    int largeur, hauteur, triangles;
  };
  const Cas cas[] = {{3000, 3000, 100}, {8192, 40, 300}};
  Hasard hasard(7);
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << c.largeur << " x " << c.hauteur);
    Banc rapide(c.largeur, c.hauteur);
    Banc general(c.largeur, c.hauteur);
    for (int i = 0; i < c.triangles / kDivise; ++i) {
      std::vector<TPoint> p(3);
      for (TPoint& q : p) {
        q = {static_cast<int32_t>(hasard.Entre(-2, c.largeur + 1)), static_cast<int32_t>(hasard.Entre(-2, c.hauteur + 1))};
      }
      // From just past the small-triangle bound to just inside the 64-bit path's range.
      const int k = static_cast<int>(hasard.Entre(11, 28));
      auto loin = [&] {
        const int64_t v = hasard.Entre(int64_t{1} << (k - 1), int64_t{1} << k);
        return static_cast<int32_t>(hasard.Entre(0, 1) ? v : -v);
      };
      TPoint& far = p[static_cast<size_t>(i % 3)];
      switch (hasard.Entre(0, 2)) {
        case 0: far.x = loin(); break;
        case 1: far.y = loin(); break;
        default: far = {loin(), loin()}; break;
      }
      const TColor brosse = CouleurAuHasard(hasard);
      const TColor plume = hasard.Entre(0, 3) == 0 ? brosse : CouleurAuHasard(hasard);
      DessinerTriangle(rapide.Cible(), p.data(), brosse, plume);
      RemplirPolygone(general.Cible(), p.data(), 3, brosse);
      TracerContour(general.Cible(), p.data(), 3, plume);
      ASSERT_TRUE(rapide.GardesIntactes()) << "triangle " << i << ": " << Decrire(p);
      ASSERT_TRUE(std::equal(rapide.memoire.begin(), rapide.memoire.end(), general.memoire.begin()))
          << "triangle " << i << ": " << Decrire(p);
    }
  }
}

// The same through the canvas, with its own choice of path.
TEST(Differential, ThroughTheCanvas) {
  Hasard hasard(6);
  TBitmap bitmap;
  Noircir(bitmap, 23, 17);
  ImageReference ref(23, 17, clBlack);
  for (int i = 0; i < 5000; ++i) {
    const Polygone q = PolygoneAuHasard(hasard, 0, 23, 17);
    bitmap.Canvas.Pen.Color = q.plume;
    bitmap.Canvas.Brush.Color = q.brosse;
    bitmap.Canvas.Polygon(q.p.data(), static_cast<int>(q.p.size()));
    ref.Polygone(q.p.data(), static_cast<int>(q.p.size()), q.plume, q.brosse);
    ASSERT_TRUE(std::equal(ref.pixels.begin(), ref.pixels.end(), bitmap.Pixels()))
        << "polygon " << i << ": " << Decrire(q.p);
  }
}

// The fill alone, so that no fault hides under an outline: the triangle path
// and the general path both against the centre test.
TEST(Differential, FillAlone) {
  Hasard hasard(3);
  Banc rapide(23, 17);
  Banc general(23, 17);
  for (int i = 0; i < 30000; ++i) {
    const std::vector<TPoint> p = PointsAuHasard(hasard, 3, 23, 17);
    const TColor c = CouleurAuHasard(hasard);
    RemplirTriangle(rapide.Cible(), p.data(), c);
    RemplirPolygone(general.Cible(), p.data(), 3, c);
    rapide.ref.RemplirPolygone(p.data(), 3, c);
    ASSERT_TRUE(rapide.Pareils()) << "triangle " << i << ": " << Decrire(p);
    ASSERT_TRUE(general.GardesIntactes() && std::equal(rapide.ref.pixels.begin(),
                                                       rapide.ref.pixels.end(), general.Pixels()))
        << "general path, triangle " << i << ": " << Decrire(p);
  }
}

TEST(Differential, Lignes) {
  Hasard hasard(4);
  Banc banc(23, 17);
  for (int i = 0; i < 100000; ++i) {
    const std::vector<TPoint> p = PointsAuHasard(hasard, 2, 23, 17);
    const TColor c = CouleurAuHasard(hasard);
    TracerLigne(banc.Cible(), p[0], p[1], c);
    banc.ref.Ligne(p[0], p[1], c);
    ASSERT_TRUE(banc.Pareils()) << "line " << i << ": " << Decrire(p);
  }
}

TEST(Differential, Rectangles) {
  Hasard hasard(5);
  TBitmap bitmap;
  Noircir(bitmap, 23, 17);
  ImageReference ref(23, 17, clBlack);
  for (int i = 0; i < 5000; ++i) {
    const std::vector<TPoint> p = PointsAuHasard(hasard, 2, 23, 17);
    const TColor plume = CouleurAuHasard(hasard);
    const TColor brosse = hasard.Entre(0, 3) == 0 ? plume : CouleurAuHasard(hasard);
    bitmap.Canvas.Pen.Color = plume;
    bitmap.Canvas.Brush.Color = brosse;
    if (i % 2 == 0) {
      bitmap.Canvas.Rectangle(p[0].x, p[0].y, p[1].x, p[1].y);
      ref.Rectangle(p[0].x, p[0].y, p[1].x, p[1].y, plume, brosse);
    } else {
      bitmap.Canvas.FillRect({p[0].x, p[0].y, p[1].x, p[1].y});
      ref.RemplirRect(p[0].x, p[0].y, p[1].x, p[1].y, brosse);
    }
    ASSERT_TRUE(std::equal(ref.pixels.begin(), ref.pixels.end(), bitmap.Pixels()))
        << "rectangle " << i << ": " << Decrire(p);
  }
}

// Centres on a slanted edge: kept on a left edge, left out on a right edge, so
// two triangles sharing a diagonal cover every centre of the square once.
TEST(TopLeftRule, SharedDiagonal) {
  const std::vector<TPoint> dessous[] = {{{0, 0}, {4, 0}, {0, 4}}, {{0, 4}, {4, 0}, {0, 0}}};
  const std::vector<TPoint> dessus[] = {{{4, 0}, {4, 4}, {0, 4}}, {{0, 4}, {4, 4}, {4, 0}}};
  for (const auto& a : dessous) {
    for (const auto& b : dessus) {
      Banc ba(4, 4), bb(4, 4);
      RemplirTriangle(ba.Cible(), a.data(), clWhite);
      RemplirTriangle(bb.Cible(), b.data(), clWhite);
      int dansA = 0, dansB = 0;
      for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
          const bool pa = ba.Pixels()[y * 4 + x] == clWhite;
          const bool pb = bb.Pixels()[y * 4 + x] == clWhite;
          EXPECT_NE(pa, pb) << x << "," << y;
          dansA += pa;
          dansB += pb;
          // The centres on the diagonal x + y = 3 belong to the upper triangle.
          if (x + y == 3) {
            EXPECT_TRUE(pb) << x << "," << y;
          }
        }
      }
      EXPECT_EQ(dansA, 6);
      EXPECT_EQ(dansB, 10);
    }
  }
}

// Even-odd: going round a square twice fills nothing inside the outline.
TEST(TopLeftRule, EvenOddForMoreThanThreePoints) {
  TBitmap b;
  Noircir(b, 8, 8);
  const TPoint p[] = {{0, 0}, {7, 0}, {7, 7}, {0, 7}, {0, 0}, {7, 0}, {7, 7}, {0, 7}};
  b.Canvas.Brush.Color = clWhite;
  b.Canvas.Pen.Color = clWhite;
  b.Canvas.Polygon(p, 8);
  for (int y = 1; y < 7; ++y) {
    for (int x = 1; x < 7; ++x) EXPECT_EQ(b.Canvas.Pixel(x, y), clBlack);
  }
  EXPECT_EQ(b.Canvas.Pixel(0, 3), clWhite);
  EXPECT_EQ(b.Canvas.Pixel(7, 7), clWhite);
}

namespace {

// Sets the held-back triangles' rules for one scope, then the start-up ones.
class ReglagesFile {
 public:
  explicit ReglagesFile(const TFileTriangles::TReglages& r) { TFileTriangles::Reglages() = r; }
  ~ReglagesFile() { TFileTriangles::Reglages() = TFileTriangles::Defaut(); }
};

constexpr TFileTriangles::TReglages kSansFile{INT64_MAX, 1, 1, 0, 0, 0};

bool Contient(const TRect& grand, const TRect& petit) {
  return petit.Vide() || (grand.Left <= petit.Left && grand.Top <= petit.Top && grand.Right >= petit.Right &&
                          grand.Bottom >= petit.Bottom);
}

}  // namespace

// Triangles held back and drawn by bands on several threads against the same
// operations drawn at once: every other operation, pixel read and resize
// comes between them, and must see the picture as drawn so far in order.
TEST(Differential, HeldBackTrianglesEndAsDrawnInOrder) {
  struct Cas {
    const char* nom;
    TFileTriangles::TReglages reglages;
  };
  const Cas cas[] = {
      {"two threads, bands by height", {0, 2, 1 << 19, 0, 0, 0}},
      {"three threads, bands of 2 rows, 7 held at most", {0, 3, 7, 2, 0, 0}},
      {"eight threads, bands of 1 row", {0, 8, 100, 1, 0, 0}},
      {"eight threads, bands of 5 rows, held back after 50 drawn", {0, 8, 1 << 19, 5, 50, 1}},
      {"four threads, never held back: too small", {0, 4, 1 << 19, 0, 50, 1 << 20}},
  };
  struct Taille {
    int largeur, hauteur;
  };
  const Taille tailles[] = {{23, 17}, {61, 47}, {7, 90}};
  uint64_t graine = 40;
  for (const Cas& c : cas) {
    for (const Taille& t : tailles) {
      SCOPED_TRACE(testing::Message() << c.nom << ", " << t.largeur << " x " << t.hauteur);
      Hasard hasard(++graine);
      TBitmap direct, retenu;
      Noircir(direct, t.largeur, t.hauteur);
      Noircir(retenu, t.largeur, t.hauteur);
      // op on both bitmaps: at once, then with triangles held back.
      const auto deux = [&](const auto& op) {
        {
          ReglagesFile r(kSansFile);
          op(direct);
        }
        ReglagesFile r(c.reglages);
        op(retenu);
      };
      for (int i = 0; i < 3000; ++i) {
        const int sorte = static_cast<int>(hasard.Entre(0, 40));
        const int w = direct.Width(), h = direct.Height();
        if (sorte < 30) {
          const Polygone q = PolygoneAuHasard(hasard, 3, w, h);
          deux([&](TBitmap& b) {
            b.Canvas.Pen.Color = q.plume;
            b.Canvas.Brush.Color = q.brosse;
            b.Canvas.Polygon(q.p.data(), 3);
          });
        } else if (sorte < 32) {
          const Polygone q = PolygoneAuHasard(hasard, 5, w, h);
          deux([&](TBitmap& b) { b.Canvas.Polygon(q.p.data(), 5); });
        } else if (sorte < 34) {
          const std::vector<TPoint> p = PointsAuHasard(hasard, 2, w, h);
          const TColor couleur = CouleurAuHasard(hasard);
          deux([&](TBitmap& b) {
            b.Canvas.Brush.Color = couleur;
            b.Canvas.FillRect({p[0].x, p[0].y, p[1].x, p[1].y});
          });
        } else if (sorte < 36) {
          const std::vector<TPoint> p = PointsAuHasard(hasard, 2, w, h);
          deux([&](TBitmap& b) {
            b.Canvas.MoveTo(p[0].x, p[0].y);
            b.Canvas.LineTo(p[1].x, p[1].y);
          });
        } else if (sorte == 36) {
          const int32_t x = static_cast<int32_t>(hasard.Entre(-1, w)), y = static_cast<int32_t>(hasard.Entre(-1, h));
          const TColor couleur = CouleurAuHasard(hasard);
          deux([&](TBitmap& b) { b.Canvas.SetPixel(x, y, couleur); });
        } else if (sorte == 37) {
          const int32_t x = static_cast<int32_t>(hasard.Entre(0, w - 1)), y = static_cast<int32_t>(hasard.Entre(0, h - 1));
          ASSERT_EQ(direct.Canvas.Pixel(x, y), retenu.Canvas.Pixel(x, y)) << "operation " << i;
        } else if (sorte == 38) {
          // Held-back triangles mark at most their box, clipped, and at least
          // what drawing them marks.
          const TRect a = direct.Canvas.TakeChanged();
          const TRect b = retenu.Canvas.TakeChanged();
          ASSERT_TRUE(Contient(b, a) && Contient({0, 0, w, h}, b)) << "operation " << i;
        } else if (sorte == 39) {
          const int nouvelle = t.largeur + static_cast<int>(hasard.Entre(0, 1));
          const TColor couleur = CouleurAuHasard(hasard);
          deux([&](TBitmap& b) {
            b.Canvas.Brush.Color = couleur;
            b.SetWidth(nouvelle);
          });
        } else {
          ASSERT_TRUE(std::equal(direct.Pixels(), direct.Pixels() + w * h, retenu.Pixels())) << "operation " << i;
        }
      }
      const int n = direct.Width() * direct.Height();
      ASSERT_TRUE(std::equal(direct.Pixels(), direct.Pixels() + n, retenu.Pixels()));
      const TPixels fin = retenu.ReleasePixels();
      ASSERT_TRUE(std::equal(direct.Pixels(), direct.Pixels() + n, fin.begin()));
    }
  }
}

// A second bitmap drawn while the first holds triangles back (a pass within
// a pass): the workers are the first one's, the second draws at once, and
// both end as drawn in order.
TEST(Differential, ABitmapDrawnWhileAnotherHoldsTheWorkers) {
  ReglagesFile reglages({0, 4, 1 << 19, 3, 0, 0});
  Hasard hasard(60);
  TBitmap premier, second;
  Noircir(premier, 31, 29);
  Noircir(second, 29, 31);
  ImageReference refPremier(31, 29, clBlack), refSecond(29, 31, clBlack);
  for (int i = 0; i < 2000; ++i) {
    const bool dansPremier = (i / 100) % 2 == 0;
    TBitmap& b = dansPremier ? premier : second;
    ImageReference& ref = dansPremier ? refPremier : refSecond;
    const Polygone q = PolygoneAuHasard(hasard, 3, b.Width(), b.Height());
    b.Canvas.Pen.Color = q.plume;
    b.Canvas.Brush.Color = q.brosse;
    b.Canvas.Polygon(q.p.data(), 3);
    ref.Polygone(q.p.data(), 3, q.plume, q.brosse);
  }
  EXPECT_TRUE(std::equal(refSecond.pixels.begin(), refSecond.pixels.end(), second.Pixels()));
  EXPECT_TRUE(std::equal(refPremier.pixels.begin(), refPremier.pixels.end(), premier.Pixels()));
}

// The room of held-back triangles is kept from one bitmap for the next: a
// room kept from a bitmap of 7 triangles at most is not given to one that
// holds 5000, which then draws them all as at once.
TEST(Differential, AKeptRoomServesOnlyItsOwnCapacity) {
  Hasard hasard(90);
  const auto triangles = [&](int n) {
    std::vector<TTriangleUni> t(static_cast<size_t>(n));
    for (TTriangleUni& tri : t) {
      const int32_t x = static_cast<int32_t>(hasard.Entre(-2, 24)), y = static_cast<int32_t>(hasard.Entre(-2, 18));
      for (TPoint& p : tri.p) p = {x + static_cast<int32_t>(hasard.Entre(-2, 2)), y + static_cast<int32_t>(hasard.Entre(-2, 2))};
      tri.couleur = CouleurAuHasard(hasard);
    }
    return t;
  };
  const auto retenir = [](TBitmap& b, const std::vector<TTriangleUni>& t, const TFileTriangles::TReglages& r) {
    ReglagesFile reglages(r);
    Noircir(b, 23, 17);
    b.Canvas.Triangles(t.data(), t.size());
    b.Pixels();  // the workers given back, the room kept by the bitmap
  };
  {
    TBitmap petite, grande;  // destroyed in the reverse order
    retenir(grande, triangles(50), {0, 4, 1 << 19, 3, 0, 0});  // takes any room kept earlier
    retenir(petite, triangles(50), {0, 4, 7, 3, 0, 0});
  }  // petite ends last: its room of 7 is the one kept
  const std::vector<TTriangleUni> t = triangles(5000);
  TBitmap direct, retenu;
  {
    ReglagesFile r(kSansFile);
    Noircir(direct, 23, 17);
    direct.Canvas.Triangles(t.data(), t.size());
  }
  retenir(retenu, t, {0, 4, 5000, 3, 0, 0});
  ASSERT_TRUE(std::equal(direct.Pixels(), direct.Pixels() + 23 * 17, retenu.Pixels()));
}

// A strip's triangles given in one call against the same triangles given one
// by one, at once, with the pen and the brush set to their colour: the same
// pixels and colours left, and the same changed area (held back: at least
// that, within the bitmap), on bitmaps as narrow and as low as the tiny
// triangles' tables allow. The picture is compared after every call, or
// only every `ecart` calls: thousands of triangles then stay held back, over
// many blocks, publications and rooms filled; `balayage` makes most of them
// small ones going down the bitmap as a pass's strips do, so that each block
// of them meets a few rows only.
TEST(Differential, TrianglesOfOneColourInOneCall) {
  struct Cas {
    const char* nom;
    TFileTriangles::TReglages reglages;
    int appels = 300;
    int ecart = 1;
    bool balayage = false;
    int parAppel = 40;  // triangles a call at most
  };
  const Cas cas[] = {
      {"drawn at once", kSansFile},
      {"held back after 20 drawn, three threads", {0, 3, 1 << 19, 2, 20, 1}},
      {"held back at once, 7 at most, four threads", {0, 4, 7, 3, 0, 0}},
      {"held back at once, 9000 at most, four threads, seen every 500 calls", {0, 4, 9000, 3, 0, 0}, 1000, 300, true, 80},
  };
  struct Taille {
    int largeur, hauteur;
  };
  const Taille tailles[] = {{23, 17}, {4, 6}, {5, 3}, {6, 40}, {64, 5}, {8, 200}};
  uint64_t graine = 70;
  for (const Cas& c : cas) {
    for (const Taille& t : tailles) {
      SCOPED_TRACE(testing::Message() << c.nom << ", " << t.largeur << " x " << t.hauteur);
      Hasard hasard(++graine);
      TBitmap un, lot;
      Noircir(un, t.largeur, t.hauteur);
      Noircir(lot, t.largeur, t.hauteur);
      un.Canvas.TakeChanged();
      lot.Canvas.TakeChanged();
      for (int essai = 0; essai < c.appels; ++essai) {
        std::vector<TTriangleUni> triangles(static_cast<size_t>(hasard.Entre(0, c.parAppel)));
        const int32_t ligne = essai * 3 % (t.hauteur + 4) - 2;
        for (TTriangleUni& tri : triangles) {
          const Polygone q = PolygoneAuHasard(hasard, 3, t.largeur, t.hauteur);
          tri = {{q.p[0], q.p[1], q.p[2]}, q.brosse};
          if (!c.balayage || hasard.Entre(0, 999) == 0) continue;
          const int32_t x = static_cast<int32_t>(hasard.Entre(-3, t.largeur + 2));
          for (TPoint& p : tri.p)
            p = {x + static_cast<int32_t>(hasard.Entre(-2, 2)), ligne + static_cast<int32_t>(hasard.Entre(0, 1))};
        }
        {
          ReglagesFile r(kSansFile);
          for (const TTriangleUni& tri : triangles) {
            un.Canvas.Pen.Color = tri.couleur;
            un.Canvas.Brush.Color = tri.couleur;
            un.Canvas.Polygon(tri.p, 3);
          }
        }
        {
          ReglagesFile r(c.reglages);
          lot.Canvas.Triangles(triangles.data(), triangles.size());
        }
        const TRect a = un.Canvas.TakeChanged(), b = lot.Canvas.TakeChanged();
        if (c.reglages.fils <= 1) {
          ASSERT_TRUE(a.Left == b.Left && a.Top == b.Top && a.Right == b.Right && a.Bottom == b.Bottom)
              << "batch " << essai;
        } else {
          ASSERT_TRUE(Contient(b, a) && Contient({0, 0, t.largeur, t.hauteur}, b)) << "batch " << essai;
        }
        ASSERT_EQ(un.Canvas.Pen.Color, lot.Canvas.Pen.Color);
        ASSERT_EQ(un.Canvas.Brush.Color, lot.Canvas.Brush.Color);
        if ((essai + 1) % c.ecart != 0) continue;
        const int n = t.largeur * t.hauteur;
        ASSERT_TRUE(std::equal(un.Pixels(), un.Pixels() + n, lot.Pixels())) << "batch " << essai;
      }
    }
  }
}

namespace {

// Tiny triangles in long runs, as a fine mesh gives them: each within a few
// pixels of the last, so that the rows of one overlap the next one's, some
// across the frame's edges and some too large for the tables; and some
// within the last one's block (its points again, or one of them), drawing
// all of its pixels or only some. Both forms, and each triangle drawn alone
// by the general rasterisers.
TEST(Differential, TinyTrianglesOfOneColourInEitherForm) {
  const struct {
    int largeur, hauteur;
  } tailles[] = {{4, 3}, {5, 6}, {9, 7}, {40, 30}};
  Hasard hasard(2024);
  for (const auto& t : tailles) {
    SCOPED_TRACE(testing::Message() << t.largeur << " x " << t.hauteur);
    std::vector<TTriangleUni> triangles(4000);
    TPoint coin{0, 0};
    for (size_t i = 0; i < triangles.size(); ++i) {
      TTriangleUni& tri = triangles[i];
      tri.couleur = CouleurAuHasard(hasard);
      const int64_t proche = i > 0 ? hasard.Entre(0, 5) : 0;
      if (proche == 1) {
        std::copy(std::begin(triangles[i - 1].p), std::end(triangles[i - 1].p), tri.p);
        std::swap(tri.p[hasard.Entre(0, 2)], tri.p[hasard.Entre(0, 2)]);
        continue;
      }
      if (proche == 2) {
        const TPoint* avant = triangles[i - 1].p;
        for (TPoint& p : tri.p) p = avant[hasard.Entre(0, 2)];
        continue;
      }
      coin = {static_cast<int32_t>(std::clamp<int64_t>(coin.x + hasard.Entre(-2, 2), -3, t.largeur + 1)),
              static_cast<int32_t>(std::clamp<int64_t>(coin.y + hasard.Entre(-2, 2), -3, t.hauteur + 1))};
      const int64_t etendue = hasard.Entre(0, 9) == 0 ? 6 : hasard.Entre(0, 1) == 0 ? 2 : 4;
      for (TPoint& p : tri.p)
        p = {coin.x + static_cast<int32_t>(hasard.Entre(0, std::min<int64_t>(etendue, 2))),
             coin.y + static_cast<int32_t>(hasard.Entre(0, etendue))};
    }
    std::vector<TColor> fond(static_cast<size_t>(t.largeur * t.hauteur));
    for (TColor& c : fond) c = CouleurAuHasard(hasard);
    std::vector<TColor> melange = fond, rapide = fond, seuls = fond;
    TRect inutile{};
    TRect zoneMelange = kRectRien, zoneRapide = kRectRien;
    const auto autre = [](const TRasterCible& c, const TPoint* p, TColor couleur) {
      RemplirPolygone(c, p, 3, couleur);
      TracerContour(c, p, 3, couleur);
    };
    DessinerMinusculesUnisParMelange({melange.data(), t.largeur, t.hauteur, &inutile}, triangles.data(),
                                     triangles.size(), &zoneMelange, autre);
    DessinerMinusculesUnis({rapide.data(), t.largeur, t.hauteur, &inutile}, triangles.data(), triangles.size(),
                           &zoneRapide, autre);
    for (const TTriangleUni& tri : triangles) autre({seuls.data(), t.largeur, t.hauteur, &inutile}, tri.p, tri.couleur);
    EXPECT_EQ(melange, rapide);
    EXPECT_EQ(melange, seuls);
    EXPECT_TRUE(zoneMelange.Left == zoneRapide.Left && zoneMelange.Top == zoneRapide.Top &&
                zoneMelange.Right == zoneRapide.Right && zoneMelange.Bottom == zoneRapide.Bottom);
    EXPECT_NE(melange, fond);
  }
}

}  // namespace
