// SPDX-License-Identifier: MIT
// The line renderer: one polyline per column at a fixed scale, whatever the view settings.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <utility>

#include "faux_vue.h"
#include "terrain/parametres.h"

namespace {

using Lignes = Rendu;

// Gathers the green pixels as (x, y) pairs and, on the way, fails the calling test for any pixel
// neither green nor black. EXPECT rather than ASSERT, since a function that returns a value can't
// use ASSERT.
std::set<std::pair<int, int>> Verts(const FauxHote& hote) {
  std::set<std::pair<int, int>> verts;
  for (int y = 0; y < hote.hauteurImage; ++y)
    for (int x = 0; x < hote.largeurImage; ++x) {
      const TColor p = hote.Pixel(x, y);
      if (p == clGreen) verts.insert({x, y});
      EXPECT_TRUE(p == clGreen || p == clBlack) << x << "," << y;
    }
  return verts;
}

TEST_F(Lignes, AFlatTaille2GivesThreeHorizontalPolylines) {
  GrillePlate(2, 0);
  rendu.DessinLignes();
  // Through (10, 20) (13, 20) (16, 20), (12, 22) (15, 22) (18, 22) and
  // (14, 24) (17, 24) (20, 24); each line leaves its end point out.
  std::set<std::pair<int, int>> attendus;
  // Each column is shifted 2 right and 2 down from the one before, and its two segments are 3
  // pixels wide each: column 1 covers x 12 to 17 at y 22. The strict bound drops the end point, x
  // = 18.
  for (int c = 0; c <= 2; ++c)
    for (int x = 10 + 2 * c; x < 16 + 2 * c; ++x) attendus.insert({x, 20 + 2 * c});
  EXPECT_EQ(Verts(hote), attendus);
  EXPECT_EQ(hote.presentations, 3);
}

TEST_F(Lignes, HeightsRoundHalvesToEven) {
  GrillePlate(2, 0);
  Surface[1][0] = -41;  // row 1 of column 0: (13, 20 + R(-20.5)) = (13, 0)
  Surface[1][1] = -41;  // row 1 of column 1: (15, 20 + R(-18.5)) = (15, 2)
  rendu.DessinLignes();
  const auto verts = Verts(hote);
  EXPECT_TRUE(verts.count({13, 0}));
  EXPECT_TRUE(verts.count({15, 2}));
  // -18.5 rounded away from zero would be -19 and put the point at y = 1; to even it is -18, hence
  // y = 2.
  EXPECT_FALSE(verts.count({15, 1}));
  // The end point of column 0, which its polyline leaves out.
  EXPECT_FALSE(verts.count({16, 20}));
}

TEST_F(Lignes, NoViewSettingChangesThePictureAndDelHasNoEffect) {
  CommandeConstruction({1, 6, 70});
  source.mode = TModeDessin::Lignes;
  source.iter = 6;
  source.reg = 6;
  rendu.Dessiner();
  const uint64_t reference = Empreinte(hote.image);
  // One presentation per column, 2^6 + 1 of them.
  EXPECT_EQ(hote.presentations, 65);
  struct { int32_t reg, azimut, elevation, lazimut; bool zoomAuto; } const cas[] = {
      {1, 30, 30, 0, false}, {6, 190, 0, 90, true}, {3, -360, 90, -300, false}};
  for (const auto& c : cas) {
    source.reg = c.reg;
    source.azimut = c.azimut;
    source.elevation = c.elevation;
    source.lazimut = c.lazimut;
    source.zoomAuto = c.zoomAuto;
    source.grossissement = "7.5";
    // A new host starts with its own image and count, so neither the 65 nor the hash can be left
    // over from the previous drawing.
    hote = FauxHote(120, 90);
    // Asks for an interruption whenever messages are handled; the full 65 presentations and the
    // unchanged hash show the drawing still runs to its end.
    hote.messages = [](int) { Interrompu = true; };
    rendu.Dessiner();
    EXPECT_EQ(hote.presentations, 65);
    EXPECT_EQ(Empreinte(hote.image), reference);
  }
}

TEST_F(Lignes, Pictures) {
  struct { TReglages r; uint64_t empreinte; } const cas[] = {
      {{4, 4}, 4389237731091298085u},
      {{5, 5, 30, 30, false}, 6695295980072684325u},
      {{7, 7, 30, 30, true, 20, 591, 441}, 13495732950407493845u},
  };
  source.mode = TModeDessin::Lignes;
  for (const auto& c : cas) {
    // c must be a reference into cas: the pointer difference then gives the index of the failing
    // case.
    EXPECT_EQ(EmpreintePasse(c.r), c.empreinte) << static_cast<int>(&c - cas);
  }
}

}  // namespace
