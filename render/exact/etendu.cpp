// SPDX-License-Identifier: MIT
// The 80-bit extended real in software: its operations and conversions.
#include "render/exact/etendu.h"

#include <cmath>
#include <cstdint>
#include <utility>

#include "render/exact/bit_cast.h"
#include "render/exact/mots.h"

#ifdef QUELVAN_COMPTER_ETENDU
#include <atomic>
#include <cstdio>
namespace {
// Counted from every thread: a pass places its columns on two.
std::atomic<uint64_t> operations{0};
// Zero-initialised statics, so the counts are ready before any other file's static initialiser can
// use the type.
std::atomic<uint64_t> appels{0};
struct Bilan {
  // Runs when statics are destroyed at exit. As bilan is declared after the two counters, it is
  // destroyed before them and can still read them.
  ~Bilan() {
    std::fprintf(stderr, "type étendu : %llu appels, %llu opérations\n", static_cast<unsigned long long>(appels.load()),
                 static_cast<unsigned long long>(operations.load()));
  }
} bilan;
}  // namespace
// Relaxed order is enough: only the total matters, and no other data is published through the
// counter.
#define COMPTER() (operations.fetch_add(1, std::memory_order_relaxed))
uint64_t Etendu::Operations() { return operations; }
uint64_t Etendu::Appels() { return appels; }
void Etendu::CompterAppel() { appels.fetch_add(1, std::memory_order_relaxed); }
#else
// Still an expression, so that COMPTER(); stays a valid statement at the top of each operation.
#define COMPTER() ((void)0)
uint64_t Etendu::Operations() { return 0; }
uint64_t Etendu::Appels() { return 0; }
#endif

// The one place that builds a finite result: an exact value
// (hi:lo) * 2^(e - 127), hi's top bit set, bit 0 of lo standing for any
// non-zero bits below it, rounded once to 64 bits (to the subnormal grid
// below the normal range), infinite beyond the range.
struct EtenduArrondi {
  // Stores the fields as given, without normalising or range checks: sig must be non-zero, and
  // Comparer counts on its top bit being set unless e is kExpMin.
  static Etendu Fini(bool negatif, int32_t e, uint64_t sig) {
    Etendu r;
    r.genre_ = Etendu::Genre::Fini;
    r.negatif_ = negatif;
    r.exp_ = e;
    r.sig_ = sig;
    return r;
  }
  static Etendu Zero(bool negatif) {
    Etendu r;
    r.negatif_ = negatif;
    return r;
  }
  static Etendu Infini(bool negatif) {
    Etendu r;
    r.genre_ = Etendu::Genre::Infini;
    r.negatif_ = negatif;
    // The x87 format writes infinity with its integer bit set, and Significande() hands this field
    // out as it is.
    r.sig_ = uint64_t{1} << 63;
    return r;
  }
  // The unit's default NaN for an invalid operation.
  static Etendu Indefini() {
    Etendu r;
    r.genre_ = Etendu::Genre::NaN;
    r.negatif_ = true;
    r.sig_ = uint64_t{3} << 62;
    return r;
  }
  // A NaN operand made quiet; of two, the one with the larger significand.
  static Etendu Propager(const Etendu& a, const Etendu& b) {
    Etendu r = !b.EstNaN() || (a.EstNaN() && (a.sig_ << 1) >= (b.sig_ << 1)) ? a : b;
    r.sig_ |= uint64_t{1} << 62;
    return r;
  }

  static Etendu Arrondir(bool negatif, int32_t e, uint64_t hi, uint64_t lo) {
    // Below the normal range the value moves right until its exponent is kExpMin. This comes
    // before the rounding so that a subnormal is rounded once, at its own last bit, and not first
    // at 64 bits.
    if (e < Etendu::kExpMin) {
      mots::DecalerDroite(hi, lo, Etendu::kExpMin - e);
      e = Etendu::kExpMin;
    }
    // lo is the part below the last kept bit: its top bit is worth one half, the others tell
    // whether anything lies beyond. Exactly one half rounds up only when hi is odd, which gives
    // ties to even.
    const bool moitie = (lo >> 63) != 0;
    const bool reste = (lo << 1) != 0;
    if (moitie && (reste || (hi & 1))) {
      ++hi;
      // hi was all ones and wrapped: the significand is now 2^64, written as 2^63 with the
      // exponent one higher. A subnormal cannot wrap here, its top bit being clear after the
      // shift; rounding up may give it 2^63, which at kExpMin is already the smallest normal
      // value.
      if (hi == 0) {
        hi = uint64_t{1} << 63;
        ++e;
      }
    }
    // Reached only by a value shifted out entirely and not rounded back up; the sign is kept,
    // giving -0 for a tiny negative result.
    if (hi == 0) return Zero(negatif);
    // Tested after the rounding, since its carry can take e from kExpMax to just past it.
    if (e > Etendu::kExpMax) return Infini(negatif);
    return Fini(negatif, e, hi);
  }

  // A finite non-zero value with its significand's top bit set (a
  // subnormal's exponent then lies below the range).
  static void Normaliser(const Etendu& x, int32_t& e, uint64_t& s) {
    // x must not be zero: countl_zero would give 64, and a shift by 64 is undefined.
    const int z = std::countl_zero(x.sig_);
    s = x.sig_ << z;
    e = x.exp_ - z;
  }

  // sig * 2^(exp - 63) rounded to a p-bit significand with exponents from
  // emin: the whole number m and the power k with the value m * 2^k.
  static void Reduire(const Etendu& x, int p, int32_t emin, uint64_t& m, int32_t& k) {
    int32_t e;
    uint64_t s;
    Normaliser(x, e, s);
    // A normal value loses 64 - p bits; one below emin loses one more for each power of two it
    // lies under. With p = 24 and emin = -126, 2^-149 gives 40 + 23 = 63, so m = 1 and k = -149 -
    // 63 + 63 = -149.
    int32_t decalage = 64 - p;
    if (e < emin) decalage += emin - e;
    uint64_t hi = s, lo = 0;
    mots::DecalerDroite(hi, lo, decalage > 128 ? 128 : decalage);
    // The carry may bring m to 2^p, which needs no renormalising: it is a power of two, so the
    // target format still holds it exactly.
    if ((lo >> 63) && ((lo << 1) != 0 || (hi & 1))) ++hi;
    m = hi;
    k = e - 63 + decalage;
  }
};

using A = EtenduArrondi;

Etendu::Etendu(double x) {
  const uint64_t bits = BitCast<uint64_t>(x);
  negatif_ = (bits >> 63) != 0;
  const int32_t champ = static_cast<int32_t>((bits >> 52) & 0x7FF);
  const uint64_t fraction = bits & ((uint64_t{1} << 52) - 1);
  if (champ == 0x7FF) {
    genre_ = fraction == 0 ? Genre::Infini : Genre::NaN;
    // A double leaves its leading 1 implicit while sig_ stores it, in bit 63; the 52 fraction bits
    // go just below it, in bits 62 to 11.
    sig_ = (uint64_t{1} << 63) | (fraction << 11);
    if (fraction != 0) sig_ |= uint64_t{1} << 62;
    return;
  }
  if (champ == 0) {
    if (fraction == 0) return;
    genre_ = Genre::Fini;
    // A subnormal double has no implicit 1, and the wider exponent range lets it become a normal
    // value here. For fraction = 1, z is 52, so sig_ = 2^63 and exp_ = -1074, the exact value of
    // the smallest double.
    const int z = std::countl_zero(fraction << 11);
    sig_ = fraction << (11 + z);
    exp_ = -1022 - z;
    return;
  }
  genre_ = Genre::Fini;
  sig_ = (uint64_t{1} << 63) | (fraction << 11);
  exp_ = champ - 1023;
}

Etendu::Etendu(int64_t n) {
  if (n == 0) return;
  negatif_ = n < 0;
  // Negated as unsigned, because -n would overflow for INT64_MIN; here its magnitude comes out as
  // 2^63.
  const uint64_t u = negatif_ ? 0 - static_cast<uint64_t>(n) : static_cast<uint64_t>(n);
  const int z = std::countl_zero(u);
  genre_ = Genre::Fini;
  sig_ = u << z;
  // For n = 10, z is 60 and exp_ is 3: 1.25 * 2^3.
  exp_ = 63 - z;
}

Etendu Etendu::DepuisBits(uint16_t signeExposant, uint64_t significande) {
  const bool negatif = (signeExposant >> 15) != 0;
  const int32_t champ = signeExposant & 0x7FFF;
  if (champ == 0x7FFF) {
    // The shift drops the integer bit, so only the fraction tells infinity from NaN. Sign and
    // significand are then put back as received, so that the fields read out again unchanged.
    Etendu r = (significande << 1) == 0 ? A::Infini(negatif) : A::Indefini();
    r.negatif_ = negatif;
    r.sig_ = significande;
    return r;
  }
  if (significande == 0) return A::Zero(negatif);
  // A zero exponent field has the same scale as field 1, hence kExpMin and not -16383.
  if (champ == 0) return A::Fini(negatif, kExpMin, significande);
  return A::Fini(negatif, champ - 16383, significande);
}

uint16_t Etendu::SigneExposant() const {
  const uint16_t signe = negatif_ ? 0x8000 : 0;
  switch (genre_) {
    case Genre::Zero: return signe;
    case Genre::Infini:
    case Genre::NaN: return signe | 0x7FFF;
    case Genre::Fini: break;
  }
  if ((sig_ >> 63) == 0) return signe;  // subnormal
  return static_cast<uint16_t>(signe | (exp_ + 16383));
}

double Etendu::VersDouble() const {
  COMPTER();
  const uint64_t signe = negatif_ ? uint64_t{1} << 63 : 0;
  switch (genre_) {
    case Genre::Zero: return BitCast<double>(signe);
    case Genre::Infini: return BitCast<double>(signe | (uint64_t{0x7FF} << 52));
    case Genre::NaN:
      return BitCast<double>(signe | (uint64_t{0x7FF} << 52) | ((sig_ >> 11) & ((uint64_t{1} << 52) - 1)));
    case Genre::Fini: break;
  }
  uint64_t m;
  int32_t k;
  // At most 53 bits remain, so the conversion of m to double is exact and ldexp has nothing left
  // to round; a second rounding could change the result.
  A::Reduire(*this, 53, -1022, m, k);
  const double v = std::ldexp(static_cast<double>(m), k);  // exact, or infinite beyond the range
  return negatif_ ? -v : v;
}

float Etendu::VersFloat() const {
  COMPTER();
  const uint32_t signe = negatif_ ? uint32_t{1} << 31 : 0;
  switch (genre_) {
    case Genre::Zero: return BitCast<float>(signe);
    case Genre::Infini: return BitCast<float>(signe | (uint32_t{0xFF} << 23));
    case Genre::NaN:
      return BitCast<float>(signe | (uint32_t{0xFF} << 23) |
                                  static_cast<uint32_t>((sig_ >> 40) & ((uint32_t{1} << 23) - 1)));
    case Genre::Fini: break;
  }
  uint64_t m;
  int32_t k;
  A::Reduire(*this, 24, -126, m, k);
  const float v = std::ldexp(static_cast<float>(m), k);  // exact, or infinite beyond the range
  return negatif_ ? -v : v;
}

Etendu Etendu::Entier() const {
  COMPTER();
  // From 2^63 up the last significand bit is worth at least 1, so the value is already whole.
  // Zero, infinity and NaN also return unchanged.
  if (genre_ != Genre::Fini || exp_ >= 63) return *this;
  // Below one half in magnitude, subnormals included, everything rounds to a zero of the same
  // sign.
  if (exp_ < -1) return A::Zero(negatif_);
  const int f = 63 - exp_;  // fraction bits, 1..64
  uint64_t m, reste, moitie;
  // Values from 0.5 up to 1 have all 64 bits in the fraction; they are treated apart because
  // shifting a 64-bit word by 64 is undefined.
  if (f == 64) {
    m = 0;
    reste = sig_;
    moitie = uint64_t{1} << 63;
  } else {
    m = sig_ >> f;
    reste = sig_ & ((uint64_t{1} << f) - 1);
    moitie = uint64_t{1} << (f - 1);
  }
  // 2.5 gives m = 2 with reste equal to moitie and stays 2, m being even; 3.5 gives m = 3 and goes
  // to 4. m is below 2^63 before the increment, so it cannot wrap.
  if (reste > moitie || (reste == moitie && (m & 1))) ++m;
  if (m == 0) return A::Zero(negatif_);
  const int z = std::countl_zero(m);
  return A::Fini(negatif_, 63 - z, m << z);
}

int64_t Etendu::VersInt64() const {
  // Entier does the rounding and the counting, so the shift below drops only zero bits.
  const Etendu r = Entier();
  if (r.genre_ != Genre::Fini) return r.genre_ == Genre::Zero ? 0 : INT64_MIN;
  // -2^63 also leaves here, and INT64_MIN is then its exact value.
  if (r.exp_ > 62) return INT64_MIN;  // the unit's integer indefinite
  const uint64_t m = r.sig_ >> (63 - r.exp_);
  return negatif_ ? static_cast<int64_t>(0 - m) : static_cast<int64_t>(m);
}

Etendu::Ordre Etendu::Comparer(const Etendu& a, const Etendu& b) {
  COMPTER();
  if (a.EstNaN() || b.EstNaN()) return Ordre::Aucun;
  // Both zeros map to 0 whatever their sign bit, which makes +0 equal to -0.
  auto signe = [](const Etendu& x) { return x.genre_ == Genre::Zero ? 0 : (x.negatif_ ? -1 : 1); };
  const int sa = signe(a), sb = signe(b);
  if (sa != sb) return sa < sb ? Ordre::Avant : Ordre::Apres;
  if (sa == 0) return Ordre::Egal;
  // The same sign: the magnitudes, finite by exponent then significand
  // (a subnormal's is below every normal one's), infinite above.
  int m = 0;
  if (a.genre_ != b.genre_) {
    m = a.genre_ == Genre::Infini ? 1 : -1;
  } else if (a.genre_ == Genre::Fini) {
    if (a.exp_ != b.exp_) m = a.exp_ < b.exp_ ? -1 : 1;
    else if (a.sig_ != b.sig_) m = a.sig_ < b.sig_ ? -1 : 1;
  }
  if (m == 0) return Ordre::Egal;
  // Among negatives the larger magnitude comes first: for -3 and -2, m is 1 and sa is -1, so the
  // answer is Avant.
  return (m < 0) == (sa > 0) ? Ordre::Avant : Ordre::Apres;
}

Etendu operator+(const Etendu& a, const Etendu& b) {
  COMPTER();
  using G = Etendu::Genre;
  if (a.EstNaN() || b.EstNaN()) return A::Propager(a, b);
  if (a.genre_ == G::Infini) {
    if (b.genre_ == G::Infini && a.negatif_ != b.negatif_) return A::Indefini();
    return a;
  }
  if (b.genre_ == G::Infini) return b;
  // Two zeros add to -0 only when both are negative.
  if (a.genre_ == G::Zero) return b.genre_ == G::Zero ? A::Zero(a.negatif_ && b.negatif_) : b;
  if (b.genre_ == G::Zero) return a;
  int32_t ea, eb;
  uint64_t sa, sb;
  A::Normaliser(a, ea, sa);
  A::Normaliser(b, eb, sb);
  bool negatif = a.negatif_;
  // Puts the larger magnitude first, with its sign for the result, so that the subtraction below
  // cannot go negative.
  if (ea < eb || (ea == eb && sa < sb)) {
    std::swap(ea, eb);
    std::swap(sa, sb);
    negatif = b.negatif_;
  }
  const int64_t d = int64_t{ea} - eb;
  uint64_t hiB = sb, loB = 0;
  // Capped because d can run to tens of thousands, while past 128 places nothing of b is left but
  // the trace in bit 0 of lo.
  mots::DecalerDroite(hiB, loB, d > 128 ? 128 : static_cast<int>(d));
  uint64_t hi, lo;
  int32_t e = ea;
  if (a.negatif_ == b.negatif_) {
    const bool retenue = mots::Ajouter(sa, 0, hiB, loB, hi, lo);
    if (retenue) {
      mots::DecalerDroite(hi, lo, 1);
      hi |= uint64_t{1} << 63;
      ++e;
    }
  } else {
    mots::Soustraire(sa, 0, hiB, loB, hi, lo);
    // Exact cancellation gives +0 whichever operand was negative, as rounding to nearest requires.
    if (hi == 0 && lo == 0) return A::Zero(false);
    // Heavy cancellation happens only for exponents at most 1 apart, where the shift lost no bits;
    // otherwise at most one place is regained, and the trace in bit 0 stays well below the
    // rounding bit.
    e -= mots::NormaliserGauche(hi, lo);
  }
  return A::Arrondir(negatif, e, hi, lo);
}

Etendu operator*(const Etendu& a, const Etendu& b) {
  COMPTER();
  using G = Etendu::Genre;
  if (a.EstNaN() || b.EstNaN()) return A::Propager(a, b);
  const bool negatif = a.negatif_ != b.negatif_;
  if (a.genre_ == G::Infini || b.genre_ == G::Infini) {
    if (a.genre_ == G::Zero || b.genre_ == G::Zero) return A::Indefini();
    return A::Infini(negatif);
  }
  if (a.genre_ == G::Zero || b.genre_ == G::Zero) return A::Zero(negatif);
  int32_t ea, eb;
  uint64_t sa, sb;
  A::Normaliser(a, ea, sa);
  A::Normaliser(b, eb, sb);
  uint64_t hi, lo;
  mots::Multiplier(sa, sb, hi, lo);
  int32_t e = ea + eb;
  // Two significands of at least 2^63 have a product of at least 2^126, so its top bit is bit 127
  // or 126 and one shift is enough. 1.5 * 1.5 takes the first branch: 2.25 is 1.125 * 2^1.
  if (hi >> 63) {
    ++e;
  } else {
    hi = (hi << 1) | (lo >> 63);
    lo <<= 1;
  }
  return A::Arrondir(negatif, e, hi, lo);
}

Etendu operator/(const Etendu& a, const Etendu& b) {
  COMPTER();
  using G = Etendu::Genre;
  if (a.EstNaN() || b.EstNaN()) return A::Propager(a, b);
  const bool negatif = a.negatif_ != b.negatif_;
  if (a.genre_ == G::Infini) return b.genre_ == G::Infini ? A::Indefini() : A::Infini(negatif);
  if (b.genre_ == G::Infini) return A::Zero(negatif);
  if (b.genre_ == G::Zero) return a.genre_ == G::Zero ? A::Indefini() : A::Infini(negatif);
  if (a.genre_ == G::Zero) return A::Zero(negatif);
  int32_t ea, eb;
  uint64_t sa, sb;
  A::Normaliser(a, ea, sa);
  A::Normaliser(b, eb, sb);
  uint64_t hi, lo, r;
  int32_t e = ea - eb;
  if (sa >= sb) {
    // 1 + (sa - sb) / sb: the leading 1, then 64 bits and the remainder.
    const uint64_t q = mots::Diviser(sa - sb, 0, sb, r);
    // The leading 1 pushes q down one place: its last bit becomes the half bit in lo, and a
    // non-zero remainder marks bit 0. For 3 / 2, q is 2^63, so hi holds 1.5 and lo is 0.
    hi = (uint64_t{1} << 63) | (q >> 1);
    lo = (q << 63) | (r != 0);
  } else {
    // With sa < sb the quotient lies between 1/2 and 1, so its first 64 bits already have the top
    // one set and the exponent drops by one. The second division yields the next 64 bits from the
    // remainder.
    hi = mots::Diviser(sa, 0, sb, r);
    lo = mots::Diviser(r, 0, sb, r);
    lo |= (r != 0);
    --e;
  }
  return A::Arrondir(negatif, e, hi, lo);
}

Etendu Racine(const Etendu& a) {
  COMPTER();
  using G = Etendu::Genre;
  if (a.EstNaN()) return A::Propager(a, a);
  // Before the sign test, so that the root of -0 is -0 and not a NaN.
  if (a.genre_ == G::Zero) return a;
  if (a.negatif_) return A::Indefini();
  if (a.genre_ == G::Infini) return a;
  int32_t e;
  uint64_t s;
  A::Normaliser(a, e, s);
  // a = N * 2^(e - 63 - t) with an even power and N of 127 or 128 bits.
  const int t = (e & 1) ? 64 : 63;
  // N is s * 2^t: an odd e takes t = 64, an even one t = 63, so e - 63 - t is even and halves
  // exactly. For a = 4, e is 2, N is 2^126, its root 2^63, and the final exponent is -62 + 63 = 1.
  const uint64_t nHi = t == 64 ? s : s >> 1;
  const uint64_t nLo = t == 64 ? 0 : s << 63;
  uint64_t resteHi, resteLo;
  const uint64_t racine = mots::RacineEntiere(nHi, nLo, resteHi, resteLo);
  // sqrt(N) lies above racine + 1/2 exactly when the remainder exceeds racine
  // (never on it: N is a whole number).
  const bool dessus = resteHi != 0 || resteLo > racine;
  const bool nul = resteHi == 0 && resteLo == 0;
  // Encodes the discarded part for Arrondir: above one half, zero, or between zero and one half.
  // The exact half never occurs, so no tie is decided here.
  const uint64_t lo = dessus ? (uint64_t{1} << 63) | 1 : (nul ? 0 : 1);
  return A::Arrondir(false, (e - 63 - t) / 2 + 63, racine, lo);
}
