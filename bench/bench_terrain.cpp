// SPDX-License-Identifier: MIT
// Construction and sea pass at the largest size, against the bare draws.
#include <benchmark/benchmark.h>

#include "terrain/affinage.h"
#include "terrain/alea.h"
#include "terrain/construire.h"
#include "terrain/grille.h"
#include "terrain/parametres.h"
#include "terrain/surface.h"

static void BM_Construire512(benchmark::State& state) {
  ReinitialiserTerrain();
  FinConstruction = nullptr;
  Relief = 7;
  for (auto _ : state) {
    Construire(9, 1, 512);
    benchmark::DoNotOptimize(Altitudes[256][256]);
  }
}
BENCHMARK(BM_Construire512)->Unit(benchmark::kMillisecond);

static void BM_AleaReel512(benchmark::State& state) {
  for (auto _ : state) {
    double somme = 0;
    for (int k = 0; k < 263165; ++k) somme += AleaReel();
    benchmark::DoNotOptimize(somme);
  }
}
BENCHMARK(BM_AleaReel512)->Unit(benchmark::kMillisecond);

static void BM_PreparerSurface512(benchmark::State& state) {
  ReinitialiserTerrain();
  FinConstruction = nullptr;
  CommandeConstruction({1, 9, 70});
  for (auto _ : state) {
    PreparerSurface(true, 0);
    benchmark::DoNotOptimize(Surface[256][256]);
  }
}
BENCHMARK(BM_PreparerSurface512)->Unit(benchmark::kMillisecond);

// The refinement of the largest landscape, three levels: 64 times the cells
// of BM_Construire512 (4097^2 against 513^2), so compare against 64 times
// its time. The grid is allocated and released in each iteration, as in an
// export.
static void BM_Affiner512x8(benchmark::State& state) {
  ReinitialiserTerrain();
  FinConstruction = nullptr;
  CommandeConstruction({1, 9, 70});
  for (auto _ : state) {
    const GrilleAffinee g = Affiner(3);
    benchmark::DoNotOptimize(g.cellules[2048 * 4097 + 2048]);
  }
  state.counters["cellules/Construire512"] = 4097.0 * 4097.0 / (513.0 * 513.0);
}
BENCHMARK(BM_Affiner512x8)->Unit(benchmark::kMillisecond);
