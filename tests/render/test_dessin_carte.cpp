// SPDX-License-Identifier: MIT
// The map renderer: squares seen from above, the green scale of TeinteCarte,
// and grids whose colour range is empty.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>

#include "faux_vue.h"
#include "render/exact/bords_carte.h"
#include "render/exact/teinte_carte.h"
#include "terrain/parametres.h"
#include "tests/render/reel_uniforme.h"

namespace {

class Carte : public Rendu {
 protected:
  // Landscape 1 of `iter` iterations, shown in map mode at its automatic zoom.
  void CarteDe(int iter) {
    CommandeConstruction({1, iter, 70});
    source.modeQuelvan = false;
    source.iter = iter;
    source.reg = iter;
  }
};

TEST_F(Carte, GreenLevelsBetweenTopAndBottom) {
  struct { float haut, bas, v; int16_t niveau; } const cas[] = {
      // Top 0, bottom -200: the scale -1.275 is held as -1.2749999761...
      {0, -200, -100, 127}, {0, -200, -1, 1}, {0, -200, -200, 255}, {0, -200, 0, 0},
      // Sea at 50, highest ground 300.
      {-50, -300, -51, 1}, {-50, -300, -150, 102}, {-50, -300, -300, 255},
      // Outside the range: held within 0..255.
      {-50, -300, 10, 0}, {-50, -300, -400, 255},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(TeinteCarte(EchelleCarte(c.haut, c.bas), c.v), c.niveau) << c.haut << " " << c.v;
  }
  EXPECT_EQ(EchelleCarte(0, -200).echelle, -1.275f);
  EXPECT_EQ(TeinteCarte(EchelleCarte(-7, -7), -7), 0);  // empty range: level 0
}

TEST_F(Carte, FirstSquareAndLastStripWithOneStepMesh) {
  GrillePlate(128, 0);
  Surface[1][128] = -100;  // shown by the first square
  Surface[64][1] = -100;   // in the last strip, column 1
  hote = FauxHote(400, 400);
  source.mer = false;
  rendu.DessinCarte(7, 2.8125f, -100000);
  EXPECT_EQ(hote.presentations, 128);
  const TColor haut = Vert(255);
  for (int y = 0; y < 400; ++y)
    for (int x = 0; x < 400; ++x) {
      const bool premier = x >= 13 && x < 16 && y >= 10 && y < 13;
      const bool dernier = x >= 190 && x < 193 && y >= 367 && y < 370;
      ASSERT_EQ(hote.Pixel(x, y), premier || dernier ? haut : clBlack) << x << "," << y;
    }
}

TEST_F(Carte, FourSquaresOf180PixelsWithRegularity1) {
  GrillePlate(128, 0);
  Surface[64][128] = -10;
  Surface[128][128] = -20;
  Surface[64][64] = -30;
  Surface[128][64] = -40;
  Surface[500][500] = -50;  // a leftover cell: the bottom of the scale
  hote = FauxHote(600, 400);
  source.mer = false;
  rendu.DessinCarte(1, 2.8125f, -100000);
  EXPECT_EQ(hote.presentations, 2);
  const TEchelleCarte e = EchelleCarte(0, -50);
  struct { int x, y; float v; } const carres[] = {
      {190, 10, -10}, {370, 10, -20}, {190, 190, -30}, {370, 190, -40}};
  for (const auto& c : carres) {
    const TColor attendu = Vert(TeinteCarte(e, c.v));
    EXPECT_EQ(hote.Pixel(c.x, c.y), attendu);
    EXPECT_EQ(hote.Pixel(c.x + 179, c.y + 179), attendu);
  }
  EXPECT_EQ(hote.Pixel(189, 10), clBlack);
  EXPECT_EQ(hote.Pixel(550, 10), clBlack);
  EXPECT_EQ(hote.Pixel(190, 370), clBlack);
}

TEST_F(Carte, SeaIsBlueAndTheCoastIsLevel0) {
  CarteDe(5);
  source.niveauMer = 0;
  hote = FauxHote(400, 400);
  rendu.Dessiner();
  int bleus = 0, verts = 0;
  for (TColor p : hote.image) {
    bleus += p == clBlue;
    verts += p != clBlue && p != clBlack;
    ASSERT_TRUE(p == clBlue || (p & ~0xFF00u) == 0) << p;
  }
  EXPECT_GT(bleus, 1000);
  EXPECT_GT(verts, 1000);
  // With the sea off every drawn square is land, and the highest gets 255.
  source.mer = false;
  rendu.Dessiner();
  bool plusHaut = false;
  for (TColor p : hote.image) {
    ASSERT_NE(p, clBlue);
    plusHaut |= p == Vert(255);
  }
  EXPECT_TRUE(plusHaut);
}

TEST_F(Carte, AnEmptyColourRangeStillDrawsTheMap) {
  // Everything under water: blue squares, no division by zero.
  CarteDe(4);
  source.niveauMer = 1000;
  rendu.Dessiner();
  EXPECT_EQ(hote.presentations, 16);
  EXPECT_EQ(hote.Pixel(40, 40), clBlue);
  // One value throughout, sea off: all land at level 0.
  ReinitialiserTerrain();
  Taille = 16;
  source.mer = false;
  hote = FauxHote();
  EXPECT_NO_THROW(rendu.Dessiner());
  EXPECT_EQ(hote.presentations, 16);
  for (TColor p : hote.image) ASSERT_EQ(p, Vert(0));
}

TEST_F(Carte, AHigherLeftoverCellDarkensTheMap) {
  GrillePlate(2, -100);
  Surface[2][2] = -200;
  source.mer = false;
  rendu.DessinCarte(1, 30, -100000);
  const TColor sans = hote.Pixel(80, 20);  // row 2, column 2: the highest ground
  EXPECT_EQ(sans, Vert(255));
  Surface[300][512] = -400;  // the last column of the array counts too
  rendu.DessinCarte(1, 30, -100000);
  EXPECT_EQ(hote.Pixel(80, 20), Vert(TeinteCarte(EchelleCarte(0, -400), -200)));
  EXPECT_LT(hote.Pixel(80, 20), sans);
}

TEST_F(Carte, AnInterruptionKeepsThePartialMap) {
  CarteDe(5);
  hote.messages = [](int n) { if (n == 3) Interrompu = true; };
  rendu.Dessiner();
  EXPECT_EQ(hote.presentations, 3);
  // Zoom 11.25: three strips fill y from 10 to R(3 * 11.25 + 10) = 44.
  EXPECT_NE(hote.Pixel(30, 43), clBlack);
  EXPECT_EQ(hote.Pixel(30, 44), clBlack);
}

TEST_F(Carte, Pictures) {
  struct { TReglages r; uint64_t empreinte; } const cas[] = {
      {{5, 5}, 9514165578927407180u},
      {{6, 6, 30, 30, true, 30}, 12663901737975341856u},
      {{6, 3, 30, 30, false}, 682974498528286003u},
      {{4, 4, 30, 30, true, -40}, 3200219504296132798u},
  };
  source.modeQuelvan = false;
  for (const auto& c : cas) {
    EXPECT_EQ(EmpreintePasse(c.r), c.empreinte) << static_cast<int>(&c - cas);
  }
}

}  // namespace

// The double-precision level against the extended one, on whole and
// fractional cells, offsets and scales of every size.
TEST(TeinteCarteRapide, EqualsTheExtendedForm) {
  std::mt19937 alea(20261218);
  std::uniform_int_distribution<int> entier(-70000, 70000);
  TReelUniforme<float> reel(-1e6f, 1e6f);
  for (int echelles = 0; echelles < 2000; ++echelles) {
    float haut = static_cast<float>(entier(alea));
    float bas = static_cast<float>(entier(alea));
    if (echelles % 7 == 0) haut = reel(alea);
    if (echelles % 11 == 0) bas = static_cast<float>(entier(alea)) / 3;
    if (bas > haut) std::swap(bas, haut);
    const TEchelleCarte e = EchelleCarte(haut, bas);
    const bool decalageEntier = EntierCarte(e.decalage);
    for (int k = 0; k < 500; ++k) {
      float v = static_cast<float>(entier(alea));
      if (k % 5 == 0) v = reel(alea);
      if (k % 13 == 0) v = static_cast<float>(entier(alea)) + 0.5f;
      if (k % 17 == 0) v = std::ldexp(1.0f, entier(alea) % 40);
      ASSERT_EQ(TeinteCarteRapide(e, decalageEntier, v), TeinteCarte(e, v))
          << "top " << haut << " bottom " << bas << " v " << v;
    }
  }
}

TEST(BordsCarte, EqualsTheExtendedForm) {
  // Zooms of every size the field takes, with halves of a pixel among them
  // (zooms of few bits) and sums that stop being exact (huge zooms).
  std::mt19937 alea(1218);
  std::uniform_int_distribution<int> entier(-32768, 32767);
  std::uniform_int_distribution<int> exposant(-30, 120);
  const float choisis[] = {0.5f, 0.7f, 1.0f, 1.5f, 2.8125f, 11.25f, 0.0f, -1.0f, 1e20f, 3.4e38f, -3.4e38f};
  for (int i = 0; i < 200000; ++i) {
    float z = choisis[i % std::size(choisis)];
    if (i % 3 == 0) z = std::ldexp(static_cast<float>(entier(alea)), exposant(alea) - 15);
    const int16_t n = static_cast<int16_t>(i % 4 == 0 ? entier(alea) : entier(alea) % 600);
    const int16_t s = static_cast<int16_t>(1 << (i % 10));
    const TBordsCarte rapide = BordsCarte(n, s, z);
    const TBordsCarte etendu = BordsCarteEtendus(n, s, z);
    ASSERT_EQ(rapide.debut, etendu.debut) << n << " " << s << " " << z;
    ASSERT_EQ(rapide.fin, etendu.fin) << n << " " << s << " " << z;
  }
  // 10.5 and 11.5 are halves: to even.
  EXPECT_EQ(BordsCarte(1, 1, 0.5f).debut, 10);
  EXPECT_EQ(BordsCarte(1, 2, 0.5f).fin, 12);
  EXPECT_EQ(BordsCarte(3, 1, 0.5f).debut, 12);
}
