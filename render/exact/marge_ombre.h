// SPDX-License-Identifier: MIT
// How far the double-precision shade may lie from the literal one: the margin and its proof.
#pragma once

#include <cmath>

#include "terrain/arrondi.h"

namespace marges {

// OmbreRapide works out t = (1 - r) * 255 in double from the exact normal N
// (r = N.L / |N|) and keeps R(t) when t lies farther than the margin from a
// half. The literal steps round N to single, take three roundings in each
// single-precision sum, then the root and the quotient: together they move
// the cosine c by less than kEcartSimple * (4.01 |L|1 + 4.51 |c|); the double
// steps, at most 8 roundings of 2^-53 each on values below 2 |L|1 + 1, by
// less than 2^-50 (2 |L|1 + 1). Both fit in kEcartSimple * kPasSimples *
// (|L|1 + |c|) + kEcartDouble / 255, and t is 255 times c plus one, so its
// margin is 255 * kEcartSimple * kPasSimples * (|L|1 + |r|) + kEcartDouble.
inline constexpr double kEcartSimple = 0x1p-24;  // one rounding to single, relative
inline constexpr double kPasSimples = 8;
inline constexpr double kEcartDouble = 0x1p-29;
// Lights up to this |L|1 take the fast form (every light a pass computes is
// a unit vector, |L|1 <= sqrt(3)): far from where the double steps overflow.
inline constexpr double kLumiereRapide = 0x1p20;
static_assert(kPasSimples >= 4.51 + 2 * 0x1p-50 / kEcartSimple,
              "the single-precision steps of the literal shade and the |L|1 part of the double ones");
static_assert(255 * 0x1p-50 <= kEcartDouble, "the constant part of the double steps");
static_assert(kEcartDouble >= 0x1p-29, "the slack the fast form was proven and tested with; less needs a new proof");

inline double MargeOmbre(double l1, double r) {
  return 255 * (kPasSimples * kEcartSimple) * (l1 + std::fabs(r)) + kEcartDouble;
}

// k = R(t), and whether every value within marge of t rounds to k too.
inline bool TeinteSure(double t, double marge, double& k) {
  k = ArrondiPair(t);
  return std::fabs(t - k) < 0.5 - marge;
}

}  // namespace marges
