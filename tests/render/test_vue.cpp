// SPDX-License-Identifier: MIT
// The perspective view set-up and the projection of grid points.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <random>

#include "render/exact/etendu.h"
#include "render/exact/projection.h"
#include "render/perspective/vue.h"
#include "terrain/grille.h"
#include "tests/render/reel_uniforme.h"

namespace {

class VueDepuisDemarrage : public ::testing::Test {
 protected:
  void SetUp() override {
    ReinitialiserTerrain();
    Taille = 128;
  }
  void TearDown() override { ReinitialiserTerrain(); }
};

// The projection as written, in whole 64-bit values.
struct TPlein {
  int64_t X, Y;
};
// On x86 builds the unit's own arithmetic; elsewhere the software type,
// which test-etendu holds to the unit there.
TPlein ProjeterPlein(const TVue& vue, int r, int c) {
  const int32_t u = r - vue.M, v = vue.M - c;
#if LDBL_MANT_DIG == 64
  const long double x = (static_cast<long double>(u) * vue.cosa - static_cast<long double>(v) * vue.sina) * vue.G + vue.CX;
  const long double y = ((static_cast<long double>(v) * vue.cosa + static_cast<long double>(u) * vue.sina) * vue.sine +
                         static_cast<long double>(Surface[r][c]) / 10.0f) * vue.G + vue.CY;
  return {std::llrintl(x), std::llrintl(y)};
#else
  const Etendu cosa(vue.cosa), sina(vue.sina), g(vue.G);
  const Etendu x = (Etendu(u) * cosa - Etendu(v) * sina) * g + Etendu(int32_t{vue.CX});
  const Etendu y = ((Etendu(v) * cosa + Etendu(u) * sina) * Etendu(vue.sine) + Etendu(Surface[r][c]) / Etendu(10.0f)) * g +
                   Etendu(int32_t{vue.CY});
  return {x.VersInt64(), y.VersInt64()};
#endif
}

// Cut to 16 bits as the screen coordinates once were: the reference within
// the 16-bit range.
TEcran ProjeterLitteral(const TVue& vue, int r, int c) {
  const TPlein p = ProjeterPlein(vue, r, c);
  return {static_cast<int16_t>(p.X), static_cast<int16_t>(p.Y)};
}

}  // namespace

TEST_F(VueDepuisDemarrage, ImageCentresRoundHalvesToEven) {
  struct Cas {
    int largeur, hauteur;
    int16_t cx, cy;
  } cas[] = {{591, 441, 296, 220}, {301, 441, 150, 220}, {303, 1, 152, 0}, {0, 0, 0, 0}, {1, 3, 0, 2}};
  for (const Cas& k : cas) {
    const TVue vue = PreparerVue(7, 30, 30, 1, k.largeur, k.hauteur);
    EXPECT_EQ(vue.CX, k.cx) << k.largeur;
    EXPECT_EQ(vue.CY, k.cy) << k.hauteur;
  }
}

TEST_F(VueDepuisDemarrage, StepBetweenDrawnGridLines) {
  EXPECT_EQ(PreparerVue(7, 30, 30, 1, 10, 10).S, 1);
  EXPECT_EQ(PreparerVue(1, 30, 30, 1, 10, 10).S, 64);
  EXPECT_EQ(PreparerVue(7, 30, 30, 1, 10, 10).M, 64);
  Taille = 512;
  EXPECT_EQ(PreparerVue(9, 30, 30, 1, 10, 10).S, 1);
  EXPECT_EQ(PreparerVue(8, 30, 30, 1, 10, 10).S, 2);
}

TEST_F(VueDepuisDemarrage, StripDirectionFollowsTheAzimuthsCosine) {
  // +-90 with the decimal pi leave a cosine of about 2.7e-8, so downward.
  for (float azimut : {0.0f, 30.0f, 90.0f, -90.0f, 360.0f, -360.0f}) {
    const TVue vue = PreparerVue(7, azimut, 30, 1, 10, 10);
    SCOPED_TRACE(azimut);
    EXPECT_GE(vue.cosa, 0);
    EXPECT_EQ(vue.D, -1);
    EXPECT_EQ(vue.I0, 127);
    EXPECT_EQ(vue.I1, 0);
  }
  EXPECT_GT(PreparerVue(7, 90, 30, 1, 10, 10).cosa, 2.6e-8);
  EXPECT_LT(PreparerVue(7, 90, 30, 1, 10, 10).cosa, 2.7e-8);
  for (float azimut : {180.0f, -180.0f, 270.0f, -270.0f}) {
    const TVue vue = PreparerVue(6, azimut, 30, 1, 10, 10);
    SCOPED_TRACE(azimut);
    EXPECT_LT(vue.cosa, 0);
    EXPECT_EQ(vue.D, 2);
    EXPECT_EQ(vue.I0, 2);
    EXPECT_EQ(vue.I1, 128);
  }
}

TEST_F(VueDepuisDemarrage, AnglesWithTheDecimalPi) {
  const TVue vue = PreparerVue(7, 30, 35, 1, 10, 10);
  // 3.1415926L * 30 / 180, 3.1415926L * 35 / 180 and sinl of the latter.
  EXPECT_EQ(vue.a, 0x1.0c1523361e587p-1);
  EXPECT_EQ(vue.e, 0x1.38c353bf23672p-1);
  EXPECT_EQ(vue.sine, 0x1.25abcf3e72427p-1);
  EXPECT_NE(vue.a, M_PI / 6);
  // An angle beyond the processor's range gives a cosine and sine of 0.
  const TVue loin = PreparerVue(7, FLT_MAX, FLT_MAX, 1, 10, 10);
  EXPECT_EQ(loin.cosa, 0);
  EXPECT_EQ(loin.sina, 0);
  EXPECT_EQ(loin.sine, 0);
  EXPECT_EQ(loin.D, -1);
}

TEST_F(VueDepuisDemarrage, ZeroElevationLeavesTheHeightAlone) {
  // sin e = 0: Y = Round(Surface / 10 * G + CY) wherever the point lies.
  const TVue vue = PreparerVue(7, 30, 0, 4, 591, 441);
  for (int r = 0; r <= 128; r += 16)
    for (int c = 0; c <= 128; c += 16) {
      Surface[r][c] = -25.0f;
      EXPECT_EQ(Projeter(vue, r, c).Y, 210) << r << " " << c;  // -2.5 * 4 + 220
    }
}

TEST_F(VueDepuisDemarrage, HeightDividedInExtendedPrecision) {
  // 1 / 10 in extended precision times 5 rounds to 0.5 exactly, and 220.5
  // goes to the even 220; a single-precision quotient (0.100000001) would
  // give 221.
  const TVue vue = PreparerVue(7, 0, 0, 5, 591, 441);
  Surface[64][64] = 1.0f;
  EXPECT_EQ(Projeter(vue, 64, 64).Y, 220);
  EXPECT_EQ(Projeter(vue, 64, 64).X, 296);
}

TEST_F(VueDepuisDemarrage, ProjectionOfAReferencePoint) {
  // Azimuth 0: X = Round(u * G + CX); elevation 30: sin e just below 0.5.
  const TVue vue = PreparerVue(7, 0, 30, 2, 591, 441);
  Surface[0][0] = -100.0f;
  const TEcran p = Projeter(vue, 0, 0);
  EXPECT_EQ(p.X, 296 - 128);
  EXPECT_EQ(p.Y, 220 + 64 - 20);  // (64 * 0.5 - 10) * 2 + 220, just below the whole number
  EXPECT_LT(vue.sine, 0.5);
}

TEST_F(VueDepuisDemarrage, EqualsTheLiteralFormWithin16Bits) {
  std::mt19937 alea(3);
  Taille = 512;
  for (int r = 0; r <= 512; ++r)
    for (int c = 0; c <= 512; ++c) Surface[r][c] = TReelUniforme<float>(-3000, 3000)(alea);
  long compares = 0;
  for (int vues = 0; vues < 400; ++vues) {
    const float azimut = static_cast<float>(static_cast<int>(alea() % 721) - 360);
    const float elevation = static_cast<float>(static_cast<int>(alea() % 181) - 90);
    const float g = TReelUniforme<float>(-20, 20)(alea);
    const TVue vue = PreparerVue(9, azimut, elevation, g, 591, 441);
    for (int k = 0; k < 500; ++k) {
      const int r = alea() % 513, c = alea() % 513;
      const TEcran p = Projeter(vue, r, c), q = ProjeterLitteral(vue, r, c);
      ASSERT_EQ(p.X, q.X) << r << " " << c << " g " << g;
      ASSERT_EQ(p.Y, q.Y) << r << " " << c << " g " << g;
      ++compares;
    }
  }
  EXPECT_EQ(compares, 200000);
}

TEST_F(VueDepuisDemarrage, ExtremeZoomsHeldWithoutWrapping) {
  Surface[0][0] = -100.0f;
  // Beyond 16 bits the full value, not its low bits.
  for (float g : {65536.0f, 1e6f, -1e6f, 4e6f}) {
    const TVue vue = PreparerVue(7, 0, 30, g, 591, 441);
    const TEcran p = Projeter(vue, 0, 0);
    const TPlein q = ProjeterPlein(vue, 0, 0);
    EXPECT_EQ(p.X, q.X) << g;
    EXPECT_EQ(p.Y, q.Y) << g;
    EXPECT_GT(std::abs(p.X), 32767) << g;
  }
  // Beyond +-2^28 held there, whatever the zoom.
  struct Cas {
    float g;
    int32_t x, y;  // of grid point (0, 0), azimuth 0, elevation 30
  } cas[] = {
      {FLT_MAX, -kLimiteEcran, kLimiteEcran},
      {-FLT_MAX, kLimiteEcran, -kLimiteEcran},
      {1e8f, -kLimiteEcran, kLimiteEcran},
      {0.0f, 296, 220},
      {-0.0f, 296, 220},
  };
  for (const Cas& k : cas) {
    const TVue vue = PreparerVue(7, 0, 30, k.g, 591, 441);
    const TEcran p = Projeter(vue, 0, 0);
    EXPECT_EQ(p.X, k.x) << k.g;
    EXPECT_EQ(p.Y, k.y) << k.g;
  }
  // The centre of the landscape at sea level stays the centre of the image.
  const TVue vue = PreparerVue(7, 45, 30, FLT_MAX, 591, 441);
  EXPECT_EQ(Projeter(vue, 64, 64).X, 296);
  EXPECT_EQ(Projeter(vue, 64, 64).Y, 220);
}
