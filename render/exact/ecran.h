// SPDX-License-Identifier: MIT
// Screen positions: a coordinate rounded to a whole number and held within +-kLimiteEcran.
#pragma once

#include <cstdint>

#include "render/exact/etendu.h"
#include "terrain/arrondi.h"

// A screen position. Coordinates keep their full values (not cut to 16 bits),
// clamped to +-kLimiteEcran so that later arithmetic cannot overflow.
struct TEcran {
  int32_t X = 0;
  int32_t Y = 0;
};
inline constexpr int32_t kLimiteEcran = 1 << 28;

// R(x) for a screen coordinate, kept whole rather than cut to 16 bits and
// held within +-kLimiteEcran: far outside the picture stays far outside, and
// differences and squares of such values cannot overflow.
inline int32_t ArrondiEcran(const Etendu& x) {
  const Etendu limite(static_cast<double>(kLimiteEcran));
  if (!(x < limite)) return x.EstNaN() ? 0 : kLimiteEcran;
  if (!(x > -limite)) return -kLimiteEcran;
  return static_cast<int32_t>(x.VersInt64());
}

// The same for a coordinate formed exactly in double precision.
inline int32_t ArrondiEcranDouble(double x) {
  if (!(x < static_cast<double>(kLimiteEcran))) return x != x ? 0 : kLimiteEcran;
  if (!(x > -static_cast<double>(kLimiteEcran))) return -kLimiteEcran;
  return static_cast<int32_t>(ArrondiPair(x));
}
