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

// The same in double precision wherever it is exact: a 16-bit whole number
// times a single has at most 39 significant bits, so n z and s z are exact
// in double as in extended; when both sums are exact in double as well, the
// extended ones are the same values and round the same way. Otherwise (a zoom
// so large that 10 falls below the last bit) the literal form decides. Out of
// line: the map's loop over its cells keeps its registers.
TBordsCarte BordsCarte(int16_t n, int16_t s, float z);
