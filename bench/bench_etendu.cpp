// SPDX-License-Identifier: MIT
// The literal projection of a whole grid: the software extended type against the x87 unit.
#include <benchmark/benchmark.h>

#include <cfloat>
#include <cmath>
#include <cstdint>

#include "render/exact/ecran.h"
#include "render/exact/projection.h"
#include "render/perspective/vue.h"
#include "terrain/grille.h"
#include "terrain/parametres.h"
#include "terrain/surface.h"

namespace {

// Landscape 7 of 9 iterations seen at azimuth 30, elevation 0, zoom 11.25
// (a view where the extended form decides many points).
TVue VueDePaysage() {
  static bool construit = false;
  if (!construit) {
    ReinitialiserTerrain();
    CommandeConstruction({7, 9, 70});
    PreparerSurface(true, 0);
    construit = true;
  }
  return PreparerVue(9, 30, 0, 11.25f, 591, 441);
}

// Every fourth row of the grid, every column, projected by projeter.
template <TEcran (*projeter)(const TVue&, int, int)>
void Grille(benchmark::State& state) {
  const TVue vue = VueDePaysage();
  for (auto _ : state) {
    for (int r = 0; r <= 512; r += 4)
      for (int c = 0; c <= 512; ++c) benchmark::DoNotOptimize(projeter(vue, r, c));
  }
  state.SetItemsProcessed(state.iterations() * 129 * 513);
}

void BM_ProjectionLogicielle(benchmark::State& state) { Grille<ProjeterEtendu>(state); }
BENCHMARK(BM_ProjectionLogicielle);

#if LDBL_MANT_DIG == 64
// The same steps in the unit's long double, as the projection was written before.
int32_t EcranMateriel(long double x) {
  if (!(x < static_cast<long double>(kLimiteEcran))) return x != x ? 0 : kLimiteEcran;
  if (!(x > -static_cast<long double>(kLimiteEcran))) return -kLimiteEcran;
  return static_cast<int32_t>(std::llrintl(x));
}

TEcran ProjeterMateriel(const TVue& vue, int r, int c) {
  const long double ul = r - vue.M;
  const long double vl = vue.M - c;
  const long double x = (ul * vue.cosa - vl * vue.sina) * vue.G + vue.CX;
  const long double hauteur = static_cast<long double>(Surface[r][c]) / 10.0f;
  const long double y = ((vl * vue.cosa + ul * vue.sina) * vue.sine + hauteur) * vue.G + vue.CY;
  return {EcranMateriel(x), EcranMateriel(y)};
}

void BM_ProjectionMaterielle(benchmark::State& state) { Grille<ProjeterMateriel>(state); }
BENCHMARK(BM_ProjectionMaterielle);
#endif

}  // namespace
