// SPDX-License-Identifier: MIT
// Uniform reals drawn from a Mersenne twister as the standard library draws them, without long double.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <type_traits>

// libstdc++'s uniform_real_distribution works out how many draws a value
// takes with std::log on long double; a compiler that does not fold it
// (clang) calls the system's logl, which under -mlong-double-64 gets a
// 64-bit argument where it reads the 80-bit one: the count is garbage, a
// division by zero ends the test. The same values, the count written out:
// as many draws of the engine's bits as the real's significand needs.
template <class T>
class TReelUniforme {
  static_assert(std::is_same_v<T, float> || std::is_same_v<T, double>);

 public:
  TReelUniforme(T a, T b) : a_(a), b_(b) {}

  // For engines whose draws are every value of their bits (mt19937, mt19937_64).
  template <class Moteur>
  T operator()(Moteur& alea) const {
    constexpr int kBits = static_cast<int>(Moteur::word_size);
    static_assert(Moteur::min() == 0 && Moteur::max() >> (kBits - 1) == 1);
    constexpr int kTirages = std::max(1, (std::numeric_limits<T>::digits + kBits - 1) / kBits);
    const T base = std::ldexp(T(1), kBits);
    T somme = 0, poids = 1;
    for (int i = 0; i < kTirages; ++i) {
      somme += static_cast<T>(alea() - Moteur::min()) * poids;
      poids *= base;
    }
    T r = somme / poids;
    if (r >= T(1)) r = std::nextafter(T(1), T(0));
    return r * (b_ - a_) + a_;
  }

 private:
  T a_, b_;
};
