// SPDX-License-Identifier: MIT
// Four 32-bit lanes: the compiler's vector types where it has them, a plain array elsewhere.
#pragma once

#include <cstdint>

// Lane-wise arithmetic modulo 2^32 and bitwise operations, a vector with a
// whole number applying it to every lane, comparisons giving all ones or
// zero per lane: the same bits in both forms.
#if defined(__GNUC__) && !defined(QUELVAN_PORTABLE)

typedef int32_t TQuatreEntiers __attribute__((vector_size(16)));
// A vector type wants 16-byte alignment, which a row of pixels starting at any x lacks, so
// raster_minuscule.cpp loads and stores these through memcpy.
typedef uint32_t TQuatreNaturels __attribute__((vector_size(16)));

#else

// T is int32_t or uint32_t: sums and products pass through uint32_t, so a wider T would lose its
// high bits.
template <class T>
struct TQuatrePortable {
  // With no constructor the struct stays an aggregate, so {a, b, c, d} fills the lanes just as it
  // does for a vector type.
  T v[4];

  // i must be 0 to 3; nothing checks it.
  constexpr T& operator[](int i) { return v[i]; }
  constexpr T operator[](int i) const { return v[i]; }

  template <class F>
  static constexpr TQuatrePortable Appliquer(const TQuatrePortable& a, const TQuatrePortable& b, F f) {
    return {{f(a.v[0], b.v[0]), f(a.v[1], b.v[1]), f(a.v[2], b.v[2]), f(a.v[3], b.v[3])}};
  }
  static constexpr TQuatrePortable Tous(T x) { return {{x, x, x, x}}; }
  // Sums and products modulo 2^32, as the vector lanes wrap.
  static constexpr T Somme(T a, T b) { return static_cast<T>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b)); }
  // Unsigned because signed overflow is undefined: 65536 * 65536 gives 0 here for either T.
  static constexpr T Produit(T a, T b) { return static_cast<T>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b)); }
  // All ones is -1 in an int32_t lane and 0xFFFFFFFF in a uint32_t one, so a result used with &
  // keeps or clears a whole lane.
  static constexpr T Vrai(bool b) { return b ? static_cast<T>(~T{0}) : T{0}; }

  friend constexpr TQuatrePortable operator+(const TQuatrePortable& a, const TQuatrePortable& b) {
    return Appliquer(a, b, [](T x, T y) { return Somme(x, y); });
  }
  friend constexpr TQuatrePortable operator*(const TQuatrePortable& a, const TQuatrePortable& b) {
    return Appliquer(a, b, [](T x, T y) { return Produit(x, y); });
  }
  friend constexpr TQuatrePortable operator|(const TQuatrePortable& a, const TQuatrePortable& b) {
    return Appliquer(a, b, [](T x, T y) { return static_cast<T>(x | y); });
  }
  friend constexpr TQuatrePortable operator&(const TQuatrePortable& a, const TQuatrePortable& b) {
    return Appliquer(a, b, [](T x, T y) { return static_cast<T>(x & y); });
  }
  friend constexpr TQuatrePortable operator^(const TQuatrePortable& a, const TQuatrePortable& b) {
    return Appliquer(a, b, [](T x, T y) { return static_cast<T>(x ^ y); });
  }
  friend constexpr TQuatrePortable operator>=(const TQuatrePortable& a, const TQuatrePortable& b) {
    return Appliquer(a, b, [](T x, T y) { return Vrai(x >= y); });
  }
  // The order follows T: with lanes of all ones, x < 0 holds for int32_t and fails for uint32_t.
  friend constexpr TQuatrePortable operator<(const TQuatrePortable& a, const TQuatrePortable& b) {
    return Appliquer(a, b, [](T x, T y) { return Vrai(x < y); });
  }
  constexpr TQuatrePortable operator~() const { return {{static_cast<T>(~v[0]), static_cast<T>(~v[1]), static_cast<T>(~v[2]), static_cast<T>(~v[3])}}; }
  constexpr TQuatrePortable& operator&=(const TQuatrePortable& b) { return *this = *this & b; }

  // An aggregate takes no implicit conversion from T, hence these overloads. The number goes on
  // the right only, and | & ^ have no such form: spread it with Tous first.
  friend constexpr TQuatrePortable operator+(const TQuatrePortable& a, T b) { return a + Tous(b); }
  friend constexpr TQuatrePortable operator*(const TQuatrePortable& a, T b) { return a * Tous(b); }
  friend constexpr TQuatrePortable operator>=(const TQuatrePortable& a, T b) { return a >= Tous(b); }
  friend constexpr TQuatrePortable operator<(const TQuatrePortable& a, T b) { return a < Tous(b); }
};

using TQuatreEntiers = TQuatrePortable<int32_t>;
using TQuatreNaturels = TQuatrePortable<uint32_t>;

#endif
