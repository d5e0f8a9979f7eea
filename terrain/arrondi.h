// SPDX-License-Identifier: MIT
// The one rounding to a whole number, halves to even, without a library call.
#pragma once

#include <limits>

namespace arrondi {

// 1.5 * 2^(p - 1) for a format of p mantissa bits: 1.5 * 2^52 in double,
// 1.5 * 2^63 in the 80-bit extended format, 1.5 * 2^23 in single.
template <class Reel>
constexpr Reel Decalage() {
  Reel d = 1.5;
  for (int i = 1; i < std::numeric_limits<Reel>::digits; ++i) d *= 2;
  return d;
}

}  // namespace arrondi

// The shift that leaves no fraction bit: for |x| < 2^(p - 2), x + the shift
// lies in [2^p, 2^(p+1)), where the spacing is 1, so the sum rounds x to a
// whole number in the default rounding mode (halves to even) and taking the
// shift away again is exact.
template <class Reel>
inline constexpr Reel kDecalageArrondi = arrondi::Decalage<Reel>();

// R(x) for |x| < 2^(p - 2) (2^51 in double, 2^62 in extended, 2^22 in
// single): the nearest whole number, halves to even. The same as nearbyint
// in the default rounding mode. Never folded away: the build forbids
// fast-math.
template <class Reel>
inline Reel ArrondiPair(Reel x) {
  const Reel somme = x + kDecalageArrondi<Reel>;
  return somme - kDecalageArrondi<Reel>;
}
