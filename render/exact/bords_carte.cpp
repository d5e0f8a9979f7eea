// SPDX-License-Identifier: MIT
// The map squares' edges in double precision where the sums are exact there.
#include "render/exact/bords_carte.h"

namespace {

// s = a + b when that double sum is exact: Knuth's two-sum error term is then
// 0 (and is NaN past the range).
bool SommeExacte(double a, double b, double& s) {
  s = a + b;
  const double b2 = s - a;
  return (a - (s - b2)) + (b - b2) == 0;
}

}  // namespace

TBordsCarte BordsCarte(int16_t n, int16_t s, float z) {
  const double zd = z;
  double debut, fin;
  if (SommeExacte(n * zd, 10.0, debut) && SommeExacte(debut, s * zd, fin))
    return {ArrondiEcranDouble(debut), ArrondiEcranDouble(fin)};
  return BordsCarteEtendus(n, s, z);
}
