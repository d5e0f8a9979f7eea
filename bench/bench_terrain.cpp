// Construction and sea pass at the largest size, against the bare draws.
#include <benchmark/benchmark.h>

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
