// SPDX-License-Identifier: MIT
// The map squares' edges on the screen: n z + 10 and that plus the side s z, rounded.
#pragma once

#include <cstdint>

#include "render/exact/ecran.h"
#include "render/exact/etendu.h"

struct TBordsCarte {
  int32_t debut = 0, fin = 0;
};

// The literal form: n * z exact, + 10 and + s * z in extended precision,
// each end rounded by ArrondiEcran.
inline TBordsCarte BordsCarteEtendus(int16_t n, int16_t s, float z) {
  const Etendu zl(z);
  const Etendu debut = Etendu(int32_t{n}) * zl + Etendu(10.0);
  return {ArrondiEcran(debut), ArrondiEcran(debut + Etendu(int32_t{s}) * zl)};
}

namespace bords_carte {

// s = a + b when that double sum is exact: Knuth's two-sum error term is then
// 0 (and is NaN past the range).
inline bool SommeExacte(double a, double b, double& s) {
  s = a + b;
  const double b2 = s - a;
  return (a - (s - b2)) + (b - b2) == 0;
}

}  // namespace bords_carte

// The same in double precision wherever it is exact: a 16-bit whole number
// times a single has at most 39 significant bits, so n z and s z are exact
// in double as in extended; when both sums are exact in double as well, the
// extended ones are the same values and round the same way. Otherwise (a zoom
// so large that 10 falls below the last bit) the literal form decides.
inline TBordsCarte BordsCarte(int16_t n, int16_t s, float z) {
  const double zd = z;
  double debut, fin;
  if (bords_carte::SommeExacte(n * zd, 10.0, debut) && bords_carte::SommeExacte(debut, s * zd, fin))
    return {ArrondiEcranDouble(debut), ArrondiEcranDouble(fin)};
  return BordsCarteEtendus(n, s, z);
}
