// SPDX-License-Identifier: MIT
// Vector operations, the facet shade and the light direction of a pass.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "render/exact/bit_cast.h"
#include "render/exact/erreur.h"
#include "render/exact/lumiere.h"
#include "render/exact/vecteur.h"
#include "render/exact/ombre.h"

namespace {

void ExpectVecteur(const TVecteur& v, float x, float y, float z) {
  EXPECT_EQ(v.X, x);
  EXPECT_EQ(v.Y, y);
  EXPECT_EQ(v.Z, z);
}

class AvecLumiere : public ::testing::Test {
 protected:
  void TearDown() override { Lumiere = {}; }
};

}  // namespace

TEST(ProduitVectoriel, AxesGiveTheThirdWithTheOrdersSign) {
  TVecteur r;
  ProduitVectoriel({1, 0, 0}, {0, 1, 0}, r);
  ExpectVecteur(r, 0, 0, 1);
  ProduitVectoriel({0, 1, 0}, {1, 0, 0}, r);
  ExpectVecteur(r, 0, 0, -1);
}

TEST(ProduitVectoriel, ExtendedDifferenceRoundedOnce) {
  // 4097 * 4097 - 16785408 * 1 = 1 exactly; products rounded to single first
  // (4097^2 is no single) would give 0.
  TVecteur r;
  ProduitVectoriel({0, 4097, 16785408}, {0, 1, 4097}, r);
  ExpectVecteur(r, 1, 0, 0);
  // R may be one of the operands.
  TVecteur a{1, 0, 0};
  ProduitVectoriel(a, {0, 1, 0}, a);
  ExpectVecteur(a, 0, 0, 1);
}

TEST(ProduitScalaire, SinglePrecisionSumInOrder) {
  // X first: 1 + 2^-24 is 1 in single, so the small term is lost, then 1 - 1.
  EXPECT_EQ(ProduitScalaire({1, 0x1p-24f, -1}, {1, 1, 1}), 0.0f);
  // Z last: the small term survives once the large ones have cancelled.
  EXPECT_EQ(ProduitScalaire({1, -1, 0x1p-24f}, {1, 1, 1}), 0x1p-24f);
  EXPECT_EQ(Norme({3, 4, 12}), 13.0f);
  EXPECT_EQ(Norme({0, 0, 0}), 0.0f);
}

TEST_F(AvecLumiere, ShadeOfReferenceFacets) {
  struct Cas {
    TVecteur lumiere, a, b, c;
    int ombre;
  } cas[] = {
      {{0, 0.8f, 0.6f}, {0, 0, 0}, {1, 0, 0}, {1, 1, 0}, 102},    // N = (0, 0, 100), c = -0.6
      {{0, 0.8f, 0.6f}, {0, 0, 0}, {1, 0, 0}, {1, -1, 0}, 152},   // c = 0.6: 408 wraps round
      {{0, 0, 1}, {0, 0, 0}, {1, 0, 10}, {1, 1, 10}, 75},         // c = -1/sqrt 2
      {{0, 0, 1}, {0, 0, 0}, {1, 0, 0}, {1, 1, 0}, 0},            // c = -1
      {{0, 0, 1}, {0, 0, 0}, {1, 0, 0}, {1, -1, 0}, 254},         // c = 1: 510
      {{0, 0, 0.5f}, {0, 0, 0}, {1, 0, 0}, {1, -1, 0}, 126},      // c = 0.5: 382.5 to even
      {{0, 0, 0.5f}, {0, 0, 0}, {1, 0, 0}, {1, 1, 0}, 128},       // c = -0.5: 127.5 to even
  };
  for (const Cas& k : cas) {
    Lumiere = k.lumiere;
    EXPECT_EQ(Ombre(k.a, k.b, k.c), k.ombre) << k.ombre;
  }
}

TEST_F(AvecLumiere, HeightsRoundedHalvesToEvenInAShadingPoint) {
  // Surface 2.5 and 3.5 enter the shade as 2 and 4 (halves to even).
  Lumiere = {0, 0, 1};
  const float h1 = std::nearbyint(2.5f), h2 = std::nearbyint(3.5f);
  EXPECT_EQ(h1, 2.0f);
  EXPECT_EQ(h2, 4.0f);
  const uint8_t arrondie = Ombre({0, 0, h1}, {1, 0, h2}, {1, 1, h2});
  EXPECT_EQ(arrondie, OmbreRapide({0, 0, 2}, {1, 0, 4}, {1, 1, 4}));
  EXPECT_NE(arrondie, Ombre({0, 0, 2.5f}, {1, 0, 3.5f}, {1, 1, 3.5f}));
}

TEST_F(AvecLumiere, DegenerateFacetRaisesTheDivisionFault) {
  Lumiere = {0, 0, 1};
  try {
    Ombre({0, 0, 0}, {1, 1, 0}, {2, 2, 0});
    FAIL() << "no fault raised";
  } catch (const EErreur& e) {
    EXPECT_STREQ(e.what(), "Invalid floating point operation");  // 0 / 0
  }
  EXPECT_THROW(OmbreRapide({0, 0, 0}, {1, 1, 0}, {2, 2, 0}), EErreur);
  EXPECT_THROW(OmbreRapide({5, 5, 5}, {5, 5, 5}, {5, 5, 5}), EErreur);
}

TEST_F(AvecLumiere, LightFromTheLightsAngles) {
  struct Cas {
    int16_t azimut, elevation;
    float x, y, z;          // as the angles say, to 4 decimals
    uint32_t bx, by, bz;    // the single-precision bits this arithmetic gives
  } cas[] = {
      {0, 35, 0.0000f, 0.8674f, 0.4975f, 0xb395bdd6u, 0x3f5e1082u, 0x3efebdeeu},
      {90, 35, 0.8674f, 0.0000f, 0.4975f, 0x3f5e1082u, 0x00000000u, 0x3efebdeeu},
      {-90, 35, -0.8674f, 0.0000f, 0.4975f, 0xbf5e1082u, 0xb347a7c9u, 0x3efebdeeu},
      // -360 + 270 stays negative (-90), unlike 0 + 270: the same up to rounding.
      {-360, 35, 0.0000f, 0.8674f, 0.4975f, 0x32c7a7c9u, 0x3f5e1082u, 0x3efebdeeu},
      {180, 90, 0.0000f, -0.7071f, 0.7071f, 0x32a2c092u, 0xbf3504f3u, 0x3f3504f3u},
  };
  for (const Cas& k : cas) {
    CalculerLumiere(k.azimut, k.elevation);
    SCOPED_TRACE(::testing::Message() << k.azimut << " " << k.elevation);
    EXPECT_NEAR(Lumiere.X, k.x, 5e-5);
    EXPECT_NEAR(Lumiere.Y, k.y, 5e-5);
    EXPECT_NEAR(Lumiere.Z, k.z, 5e-5);
    EXPECT_EQ(BitCast<uint32_t>(Lumiere.X), k.bx);
    EXPECT_EQ(BitCast<uint32_t>(Lumiere.Y), k.by);
    EXPECT_EQ(BitCast<uint32_t>(Lumiere.Z), k.bz);
    EXPECT_NEAR(Norme(Lumiere), 1.0f, 1e-7f);
  }
}
