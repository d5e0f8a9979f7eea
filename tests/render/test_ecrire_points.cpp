// SPDX-License-Identifier: MIT
// The points' write eight at a time against one at a time: pixels, order and box.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <random>
#include <vector>

#include "render/ecrire_points.h"

namespace {

// Checks that the batched point write matches the one-by-one write on random input. Each run draws
// points and colours, fills a picture with random pixels, copies it, and gives one copy to each
// form. Both pictures must then match pixel for pixel, and both returned boxes side for side. One
// generator feeds every draw, so changing one draw shifts all the later runs.
struct Cadre {
  uint32_t largeur, hauteur;
};

// Points mostly inside, some on and past every edge, far out, and runs on
// one pixel in several colours (the last one must win).
std::vector<TEcran> Points(std::mt19937& alea, const Cadre& c, int n) {
  const int32_t L = static_cast<int32_t>(c.largeur), H = static_cast<int32_t>(c.hauteur);
  const int32_t bordsX[] = {-1, 0, L - 1, L, L + 1, INT32_MIN, INT32_MAX};
  const int32_t bordsY[] = {-1, 0, H - 1, H, H + 1, INT32_MIN, INT32_MAX};
  std::uniform_int_distribution<int> genre(0, 9);
  std::uniform_int_distribution<int32_t> x(0, L - 1), y(0, H - 1);
  // One index range serves both edge tables, so they must keep the same length.
  std::uniform_int_distribution<size_t> bord(0, std::size(bordsX) - 1);
  std::vector<TEcran> p;
  while (static_cast<int>(p.size()) < n) {
    const int g = genre(alea);
    if (g < 6) {
      p.push_back({x(alea), y(alea)});
    } else if (g < 8) {
      p.push_back({bordsX[bord(alea)], y(alea)});
      p.push_back({x(alea), bordsY[bord(alea)]});
    } else if (g < 9) {
      p.push_back({bordsX[bord(alea)], bordsY[bord(alea)]});
    } else if (!p.empty()) {
      // A copy, because a reference into p would dangle once push_back reallocates. With its five
      // repeats the point appears at least six times in a row.
      const TEcran e = p.back();
      for (int i = 0; i < 5; ++i) p.push_back(e);
    }
  }
  // A pass can add two or five points and overshoot: 199 points plus five repeats make 204, cut
  // back to 200.
  p.resize(static_cast<size_t>(n));
  return p;
}

TEST(EcrirePoints, EightAtATimeWritesWhatOneAtATimeWrites) {
  std::mt19937 alea(20261219);
  const Cadre cadres[] = {{1, 1}, {3, 5}, {8, 2}, {160, 120}, {591, 441}, {1, 300}};
  // Counts on both sides of multiples of eight, so full groups, leftovers and the empty call are
  // all met.
  const int nombres[] = {0, 1, 7, 8, 9, 16, 63, 64, 200};
  int boitesVides = 0;
  // Frames above 10000 pixels, such as 160 x 120 = 19200, get 2 tries per count instead of 30.
  for (const Cadre& c : cadres)
    for (const int n : nombres)
      for (int essai = 0; essai < (c.largeur * c.hauteur > 10000 ? 2 : 30); ++essai) {
        SCOPED_TRACE(testing::Message() << c.largeur << " x " << c.hauteur << ", " << n << " points");
        const std::vector<TEcran> points = Points(alea, c, n);
        std::vector<TColor> couleurs(static_cast<size_t>(n));
        for (TColor& k : couleurs) k = alea();
        std::vector<TColor> attendue(static_cast<size_t>(c.largeur) * c.hauteur);
        // A random background makes a stray write show up, even where no point falls.
        for (TColor& k : attendue) k = alea();
        std::vector<TColor> obtenue = attendue;
        const TRect a = EcrirePointsUnParUn(points.data(), couleurs.data(), n, attendue.data(), c.largeur, c.hauteur);
        const TRect o = EcrirePoints(points.data(), couleurs.data(), n, obtenue.data(), c.largeur, c.hauteur);
        ASSERT_EQ(obtenue, attendue);
        ASSERT_TRUE(a.Left == o.Left && a.Top == o.Top && a.Right == o.Right && a.Bottom == o.Bottom)
            << o.Left << " " << o.Top << " " << o.Right << " " << o.Bottom << " against " << a.Left << " " << a.Top
            << " " << a.Right << " " << a.Bottom;
        boitesVides += a.Vide();
      }
  EXPECT_GT(boitesVides, 0);  // runs with no point inside were met too
}

}  // namespace
