// SPDX-License-Identifier: MIT
// The 80-bit extended real in software: 64-bit significand, round to nearest, ties to even.
#pragma once

#include <cfloat>
#include <cstdint>

// The fast forms beside this type are single and double arithmetic rounded
// at every step; a compiler that keeps wider intermediates (x87 code on
// 32-bit x86) would change their results.
static_assert(FLT_EVAL_METHOD == 0, "float and double must be evaluated in their own precision");

// The same values and the same roundings as the x87 unit in its default
// mode (64-bit precision, nearest, ties to even), on every processor. Each
// operation is rounded once to 64 significant bits; the conversions to float
// and double round once to the narrower format, subnormals included, as a
// store from the x87 unit does. The normal range is 2^-16382 .. 2^16384;
// results below it are subnormal as on the x87 unit, above it infinite.
// An invalid operation (0 / 0, inf - inf, 0 * inf) gives the unit's default
// NaN; a NaN operand passes through (the first one, made quiet).
class Etendu {
 public:
  constexpr Etendu() = default;  // +0
  explicit Etendu(double x);     // exact
  explicit Etendu(float x) : Etendu(static_cast<double>(x)) {}
  explicit Etendu(int64_t n);    // exact
  explicit Etendu(int32_t n) : Etendu(static_cast<int64_t>(n)) {}

  // From its fields: the sign, the biased 15-bit exponent and the 64-bit
  // significand of the x87 format, and back.
  static Etendu DepuisBits(uint16_t signeExposant, uint64_t significande);
  uint16_t SigneExposant() const;
  uint64_t Significande() const { return sig_; }

  double VersDouble() const;
  float VersFloat() const;
  // Rounded to a whole number, halves to even (the unit's frndint).
  Etendu Entier() const;
  // The whole number nearest, halves to even, for |x| < 2^63 (llrint).
  int64_t VersInt64() const;

  bool EstNaN() const { return genre_ == Genre::NaN; }
  bool EstInfini() const { return genre_ == Genre::Infini; }
  bool Negatif() const { return negatif_; }
  Etendu Abs() const {
    Etendu r = *this;
    r.negatif_ = false;
    return r;
  }
  Etendu operator-() const {
    Etendu r = *this;
    r.negatif_ = !negatif_;
    return r;
  }

  friend Etendu operator+(const Etendu& a, const Etendu& b);
  friend Etendu operator-(const Etendu& a, const Etendu& b) { return a + (-b); }
  friend Etendu operator*(const Etendu& a, const Etendu& b);
  friend Etendu operator/(const Etendu& a, const Etendu& b);
  friend Etendu Racine(const Etendu& a);  // square root

  // Ordered comparisons are false with a NaN; +0 equals -0.
  friend bool operator<(const Etendu& a, const Etendu& b) { return Comparer(a, b) == Ordre::Avant; }
  friend bool operator>(const Etendu& a, const Etendu& b) { return Comparer(a, b) == Ordre::Apres; }
  friend bool operator<=(const Etendu& a, const Etendu& b) {
    const Ordre o = Comparer(a, b);
    return o == Ordre::Avant || o == Ordre::Egal;
  }
  friend bool operator>=(const Etendu& a, const Etendu& b) {
    const Ordre o = Comparer(a, b);
    return o == Ordre::Apres || o == Ordre::Egal;
  }
  friend bool operator==(const Etendu& a, const Etendu& b) { return Comparer(a, b) == Ordre::Egal; }

  // A measurement build (QUELVAN_COMPTER_ETENDU defined) counts every
  // operation and every step handed to the type (CompterAppel, at the top of
  // each literal form), and prints both on the error output at exit; other
  // builds count nothing and give 0.
  static uint64_t Operations();
  static uint64_t Appels();
#ifdef QUELVAN_COMPTER_ETENDU
  static void CompterAppel();
#else
  static void CompterAppel() {}
#endif

 private:
  enum class Genre : uint8_t { Zero, Fini, Infini, NaN };
  enum class Ordre : uint8_t { Avant, Egal, Apres, Aucun };
  static Ordre Comparer(const Etendu& a, const Etendu& b);

  // The value sig * 2^(exp - 63) for a finite non-zero one: sig has its top
  // bit set, or exp is the lowest and the value subnormal.
  static constexpr int32_t kExpMin = -16382;
  static constexpr int32_t kExpMax = 16383;
  friend struct EtenduArrondi;

  Genre genre_ = Genre::Zero;
  bool negatif_ = false;
  int32_t exp_ = 0;
  uint64_t sig_ = 0;
};
