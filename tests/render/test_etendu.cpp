// SPDX-License-Identifier: MIT
// The software extended real against the x87 unit, operation by operation, and its word steps.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "render/exact/bit_cast.h"
#include "render/exact/etendu.h"
#include "render/exact/mots.h"
#include "etendu_materiel.h"
#include "tests/sanitiseur.h"

namespace {

// Values one may write down anywhere: these hold on every processor.
TEST(Etendu, ValeursEpinglees) {
  // 1/10 in 64 bits: 0xCCCCCCCCCCCCCCCD * 2^-67.
  const Etendu dixieme = Etendu(1.0) / Etendu(10.0);
  EXPECT_EQ(dixieme.SigneExposant(), 0x3FFB);
  EXPECT_EQ(dixieme.Significande(), 0xCCCCCCCCCCCCCCCDu);
  // 5 * (1/10 rounded) lands on 0.5 exactly: its error is absorbed.
  EXPECT_EQ((dixieme * Etendu(5.0)).VersDouble(), 0.5);
  // A tie in the sum rounds to the even significand.
  const Etendu un(1.0);
  const Etendu demiUlp = Etendu::DepuisBits(0x3FFF - 64, uint64_t{1} << 63);
  EXPECT_EQ((un + demiUlp).Significande(), uint64_t{1} << 63);
  const Etendu impair = Etendu::DepuisBits(0x3FFF, (uint64_t{1} << 63) | 1);
  EXPECT_EQ((impair + demiUlp).Significande(), (uint64_t{1} << 63) | 2);
  // Whole numbers halves to even, and the double rounding of a store.
  EXPECT_EQ(Etendu(2.5).Entier().VersDouble(), 2.0);
  EXPECT_EQ(Etendu(-3.5).VersInt64(), -4);
  EXPECT_EQ(Racine(Etendu(2.0)).Significande(), 0xB504F333F9DE6484u);
  EXPECT_EQ((Etendu(1.0) / Etendu(3.0)).VersFloat(), 1.0f / 3.0f);
  EXPECT_TRUE((Etendu(0.0) / Etendu(0.0)).EstNaN());
  EXPECT_TRUE((Etendu(1.0) / Etendu(0.0)).EstInfini());
  EXPECT_FALSE(Etendu(0.0) < -Etendu(0.0));
  EXPECT_TRUE(Etendu(0.0) == -Etendu(0.0));
}

// The word steps against the compiler's 128-bit whole numbers.
#if defined(__SIZEOF_INT128__)
TEST(Mots, ProduitsQuotientsRacinesContreLEntier128) {
  using U = unsigned __int128;
  std::mt19937_64 alea(12);
  for (int i = 0; i < 200000; ++i) {
    const uint64_t a = alea() >> (alea() % 64), b = alea() | (uint64_t{1} << 63);
    uint64_t hi, lo;
    mots::Multiplier(a, b, hi, lo);
    ASSERT_EQ(((U{hi} << 64) | lo), U{a} * b);
    const uint64_t u1 = alea() % b, u0 = alea();
    uint64_t r;
    const uint64_t q = mots::Diviser(u1, u0, b, r);
    const U u = (U{u1} << 64) | u0;
    ASSERT_EQ(q, static_cast<uint64_t>(u / b));
    ASSERT_EQ(r, static_cast<uint64_t>(u % b));
    uint64_t rHi, rLo;
    const uint64_t nHi = alea() >> (alea() % 2), nLo = alea();
    const uint64_t s = mots::RacineEntiere(nHi, nLo, rHi, rLo);
    const U n = (U{nHi} << 64) | nLo;
    ASSERT_LE(U{s} * s, n);
    ASSERT_GT((U{s} + 1) * (U{s} + 1), n);
    ASSERT_EQ(((U{rHi} << 64) | rLo), n - U{s} * s);
  }
}
#endif

#if LDBL_MANT_DIG == 64

std::string Decrire(const Etendu& x) {
  char texte[64];
  std::snprintf(texte, sizeof texte, "%04x:%016llx", x.SigneExposant(),
                static_cast<unsigned long long>(x.Significande()));
  return texte;
}

// Operands of the kinds the steps meet and of the kinds that break roundings.
class Operandes {
 public:
  explicit Operandes(uint64_t graine) : alea_(graine) {}

  // A significand with its top bit set: random, or sparse (a few bits set,
  // so that sums and products land on ties and exact values).
  uint64_t Significande() {
    if (alea_() % 2) return alea_() | (uint64_t{1} << 63);
    uint64_t s = uint64_t{1} << 63;
    const int n = static_cast<int>(alea_() % 4);
    for (int k = 0; k < n; ++k) s |= uint64_t{1} << (alea_() % 63);
    if (alea_() % 4 == 0) s |= alea_() >> (40 + alea_() % 24);  // a short tail
    return s;
  }

  // An exponent near e: the same, a few apart, near the significand's width
  // apart (alignment shifts that round), or far.
  int32_t Pres(int32_t e) {
    switch (alea_() % 4) {
      case 0: return e;
      case 1: return e + static_cast<int32_t>(alea_() % 5) - 2;
      case 2: return e + static_cast<int32_t>(alea_() % 21) + 56 - 66 * static_cast<int32_t>(alea_() % 2);
      default: return e + static_cast<int32_t>(alea_() % 301) - 150;
    }
  }

  Etendu Valeur(int32_t exposant) {
    exposant = std::clamp(exposant, -16382, 16383);
    const uint16_t signe = (alea_() % 2) ? 0x8000 : 0;
    return Etendu::DepuisBits(static_cast<uint16_t>(signe | (exposant + 16383)), Significande());
  }

  // Within the ranges of doubles and their products (the steps' own).
  int32_t ExposantCourant() { return static_cast<int32_t>(alea_() % 2200) - 1100; }

  // Near the ends of the range: overflow, the subnormals and below.
  int32_t ExposantExtreme() {
    return (alea_() % 2) ? 16383 - static_cast<int32_t>(alea_() % 80)
                         : -16382 + static_cast<int32_t>(alea_() % 80);
  }

  uint64_t Brut() { return alea_(); }

 private:
  std::mt19937_64 alea_;
};

struct Operation {
  const char* nom;
  std::function<Etendu(const Etendu&, const Etendu&)> logiciel;
  std::function<long double(long double, long double)> materiel;
};

// volatile keeps each operation at run time, on the unit.
long double Ajout(long double a, long double b) {
  volatile long double r = a + b;
  return r;
}
long double Retrait(long double a, long double b) {
  volatile long double r = a - b;
  return r;
}
long double Produit(long double a, long double b) {
  volatile long double r = a * b;
  return r;
}
long double Quotient(long double a, long double b) {
  volatile long double r = a / b;
  return r;
}

const Operation kOperations[] = {
    {"+", [](const Etendu& a, const Etendu& b) { return a + b; }, Ajout},
    {"-", [](const Etendu& a, const Etendu& b) { return a - b; }, Retrait},
    {"*", [](const Etendu& a, const Etendu& b) { return a * b; }, Produit},
    {"/", [](const Etendu& a, const Etendu& b) { return a / b; }, Quotient},
};

#ifdef QUELVAN_SOUS_SANITISEUR
constexpr int kCas = 100000;
#else
constexpr int kCas = 1000000;
#endif

TEST(EtenduContreX87, OperationsSurOperandesCourantsEtExtremes) {
  for (const Operation& op : kOperations) {
    for (int extreme = 0; extreme < 2; ++extreme) {
      SCOPED_TRACE(std::string(op.nom) + (extreme ? " extremes" : " courants"));
      Operandes o(1000 + extreme);
      for (int i = 0; i < kCas; ++i) {
        const int32_t e = extreme ? o.ExposantExtreme() : o.ExposantCourant();
        const Etendu a = o.Valeur(e);
        const Etendu b = o.Valeur(extreme && op.nom[0] == '*' ? -e + o.Pres(0) : o.Pres(e));
        const Etendu r = op.logiciel(a, b);
        const long double m = op.materiel(Materiel(a), Materiel(b));
        ASSERT_TRUE(MemesBits(r, m)) << Decrire(a) << " " << op.nom << " " << Decrire(b) << " = "
                                     << Decrire(r) << ", the unit: " << Decrire(Logiciel(m));
      }
    }
  }
}

TEST(EtenduContreX87, ProduitsEnEgaliteExacte) {
  // Two 32-bit halves whose product has 65 bits: an odd one is a tie.
  Operandes o(7);
  for (int i = 0; i < kCas; ++i) {
    const uint64_t x = (o.Brut() >> 32) | (uint64_t{1} << 31);
    const uint64_t y = (o.Brut() >> 31) | (uint64_t{1} << 32);
    const Etendu a = Etendu::DepuisBits(0x3FFF, x << 32);
    const Etendu b = Etendu::DepuisBits(0x3FFF, y << 31);
    ASSERT_TRUE(MemesBits(a * b, Produit(Materiel(a), Materiel(b)))) << Decrire(a) << " * " << Decrire(b);
  }
}

TEST(EtenduContreX87, ConversionsArrondisEtComparaisons) {
  Operandes o(99);
  const int32_t bornes[] = {-1100, -1022, -1000, -149, -126, -100, -3, 0, 3, 62, 63, 64, 127, 1023, 1024};
  for (int i = 0; i < kCas; ++i) {
    const int32_t e = bornes[o.Brut() % std::size(bornes)] + static_cast<int32_t>(o.Brut() % 61) - 30;
    const Etendu x = o.Valeur(e);
    const long double m = Materiel(x);
    SCOPED_TRACE(Decrire(x));
    const volatile double d = static_cast<double>(m);
    const volatile float f = static_cast<float>(m);
    ASSERT_EQ(BitCast<uint64_t>(x.VersDouble()), BitCast<uint64_t>(static_cast<double>(d)));
    ASSERT_EQ(BitCast<uint32_t>(x.VersFloat()), BitCast<uint32_t>(static_cast<float>(f)));
    ASSERT_TRUE(MemesBits(x.Entier(), std::nearbyint(m)));
    if (std::fabs(m) < 0x1p63L) {
      ASSERT_EQ(x.VersInt64(), std::llrint(m));
    }
    ASSERT_TRUE(MemesBits(Racine(x.Abs()), std::sqrt(std::fabs(m))));
    const Etendu y = o.Valeur(o.Pres(e));
    const long double n = Materiel(y);
    ASSERT_EQ(x < y, m < n);
    ASSERT_EQ(x <= y, m <= n);
    ASSERT_EQ(x == y, m == n);
    // From the narrower formats and whole numbers, exactly.
    const double brut = BitCast<double>(o.Brut());
    if (!std::isnan(brut)) {
      ASSERT_TRUE(MemesBits(Etendu(brut), static_cast<long double>(brut)));
    }
    const float court = BitCast<float>(static_cast<uint32_t>(o.Brut()));
    if (!std::isnan(court)) {
      ASSERT_TRUE(MemesBits(Etendu(court), static_cast<long double>(court)));
    }
    const int64_t entier = static_cast<int64_t>(o.Brut()) >> (o.Brut() % 64);
    ASSERT_TRUE(MemesBits(Etendu(entier), static_cast<long double>(entier)));
  }
}

TEST(EtenduContreX87, ValeursSpeciales) {
  const long double inf = INFINITY;
  const long double valeurs[] = {0.0L, -0.0L, 1.0L, -1.0L, inf, -inf, LDBL_MIN, LDBL_MAX, LDBL_TRUE_MIN, 0x1p-16400L};
  for (long double a : valeurs) {
    for (long double b : valeurs) {
      for (const Operation& op : kOperations) {
        SCOPED_TRACE(std::string(op.nom));
        const Etendu r = op.logiciel(Logiciel(a), Logiciel(b));
        const long double m = op.materiel(a, b);
        if (std::isnan(m)) {
          EXPECT_TRUE(r.EstNaN());
          EXPECT_TRUE(MemesBits(r, m)) << "the default NaN";
        } else {
          EXPECT_TRUE(MemesBits(r, m)) << Decrire(Logiciel(a)) << op.nom << Decrire(Logiciel(b));
        }
      }
      EXPECT_EQ(Logiciel(a) < Logiciel(b), a < b);
      EXPECT_EQ(Logiciel(a) == Logiciel(b), a == b);
    }
    EXPECT_TRUE(MemesBits(Racine(Logiciel(a)), std::sqrt(a)) || std::isnan(std::sqrt(a)));
  }
}

#else

TEST(EtenduContreX87, SansLUnite) { GTEST_SKIP() << "long double is not the x87 format here"; }

#endif

}  // namespace
