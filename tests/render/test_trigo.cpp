// SPDX-License-Identifier: MIT
// The sines and cosines of the view and the light: the tables against the x87 library and the series.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>

#include "render/exact/bit_cast.h"
#include "render/exact/etendu.h"
#include "render/exact/tables_trigo.h"
#include "render/exact/trigonometrie.h"
#include "etendu_materiel.h"
#include "tests/render/reel_uniforme.h"

namespace {

// How many units of the last place two doubles or singles lie apart (same sign).
int64_t Ecart(double a, double b) {
  return std::llabs(BitCast<int64_t>(a) - BitCast<int64_t>(b));
}
int64_t Ecart(float a, float b) {
  return std::llabs(int64_t{BitCast<int32_t>(a)} - BitCast<int32_t>(b));
}

TEST(Trigonometrie, PiDecimalSurSoixanteQuatreBits) {
  EXPECT_EQ(PiDecimal().SigneExposant(), 0x4000);
  EXPECT_EQ(PiDecimal().Significande(), 0xC90FDA6896C24EC5u);
  // The decimal pi leaves a cosine of about 2.7e-8 at 90 degrees.
  EXPECT_GT(CosSinVue(90).cos, 2.6e-8);
  EXPECT_LT(CosSinVue(90).cos, 2.7e-8);
  EXPECT_EQ(CosSinVue(-0.0f).sin, 0.0);
  EXPECT_TRUE(std::signbit(CosSinVue(-0.0f).sin));
}

// Every entry, on any machine, against the series in the software type: a
// damaged entry lies far from it.
TEST(Trigonometrie, TablesProchesDeLaSerie) {
  for (int d = 0; d <= 360; ++d) {
    SCOPED_TRACE(d);
    const Etendu vue(RadiansVue(static_cast<float>(d)));
    EXPECT_LE(Ecart(tables_trigo::kCosVue[d], CosEtendu(vue).VersDouble()), 1);
    EXPECT_LE(Ecart(tables_trigo::kSinVue[d], SinEtendu(vue).VersDouble()), 1);
    const Etendu lumiere = RadiansLumiere(d);
    EXPECT_LE(Ecart(tables_trigo::kCosLumiere[d], CosEtendu(lumiere).VersFloat()), 1);
    EXPECT_LE(Ecart(tables_trigo::kSinLumiere[d], SinEtendu(lumiere).VersFloat()), 1);
  }
}

TEST(Trigonometrie, HorsDeLaPorteeDuProcesseurZero) {
  for (double x : {0x1p63, -0x1p63, 1e30, static_cast<double>(FLT_MAX), static_cast<double>(INFINITY)}) {
    EXPECT_EQ(CosEtendu(Etendu(x)).VersDouble(), 0.0) << x;
    EXPECT_EQ(SinEtendu(Etendu(x)).VersDouble(), 0.0) << x;
  }
  EXPECT_EQ(CosSinVue(FLT_MAX).cos, 0.0);
  EXPECT_EQ(CosSinVue(FLT_MAX).sin, 0.0);
}

#if LDBL_MANT_DIG == 64

// The forms the tables stand for, in the unit's own arithmetic and library.
double RadiansUnite(float degres) { return static_cast<double>(3.1415926L * degres / 180); }
long double RadiansLumiereUnite(int degres) { return degres * 3.1415926L / 180; }

TEST(TrigonometrieContreX87, ChaqueEntreeDesTablesDeMoins360A360) {
  for (int d = -360; d <= 360; ++d) {
    SCOPED_TRACE(d);
    const float degres = static_cast<float>(d);
    const double a = RadiansUnite(degres);
    ASSERT_EQ(RadiansVue(degres), a);
    const TCosSinVue vue = CosSinVue(degres);
    ASSERT_EQ(BitCast<uint64_t>(vue.cos), BitCast<uint64_t>(static_cast<double>(std::cos(static_cast<long double>(a)))));
    ASSERT_EQ(BitCast<uint64_t>(vue.sin), BitCast<uint64_t>(static_cast<double>(std::sin(static_cast<long double>(a)))));
    const long double l = RadiansLumiereUnite(d);
    const TCosSinLumiere lumiere = CosSinLumiere(d);
    ASSERT_EQ(BitCast<uint32_t>(lumiere.cos), BitCast<uint32_t>(static_cast<float>(std::cos(l))));
    ASSERT_EQ(BitCast<uint32_t>(lumiere.sin), BitCast<uint32_t>(static_cast<float>(std::sin(l))));
  }
}

TEST(TrigonometrieContreX87, SerieAQuelquesUnitesPresEtAnglesRadiansExacts) {
  std::mt19937_64 alea(5);
  TReelUniforme<double> angle(-700.0, 700.0);
  for (int i = 0; i < 20000; ++i) {
    const double x = angle(alea);
    SCOPED_TRACE(x);
    const long double c = std::cos(static_cast<long double>(x));
    const long double s = std::sin(static_cast<long double>(x));
    // A few units of the last place of the extended result.
    EXPECT_LE(std::fabs(Materiel(CosEtendu(Etendu(x))) - c), 8 * std::ldexp(1.0L, std::ilogb(c) - 63));
    EXPECT_LE(std::fabs(Materiel(SinEtendu(Etendu(x))) - s), 8 * std::ldexp(1.0L, std::ilogb(s) - 63));
    const int degres = static_cast<int>(x);
    ASSERT_TRUE(MemesBits(RadiansLumiere(degres), RadiansLumiereUnite(degres)));
    const float f = static_cast<float>(x);
    ASSERT_EQ(RadiansVue(f), RadiansUnite(f));
  }
}

#endif

}  // namespace
