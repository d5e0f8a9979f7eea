// SPDX-License-Identifier: MIT
// Erosion of the largest refined grid: 100 steps on every core, and the steps' scaling from 1 thread on.
#include <benchmark/benchmark.h>

#include <vector>

#include "equipe/equipe.h"
#include "terrain/affinage.h"
#include "terrain/construire.h"
#include "terrain/erosion.h"
#include "terrain/grille.h"
#include "terrain/parametres.h"

namespace {

// Landscape 1 at 9 iterations refined 3 levels: 4097 x 4097 points.
const GrilleAffinee& Grille4097() {
  static const GrilleAffinee g = [] {
    ReinitialiserTerrain();
    FinConstruction = nullptr;
    CommandeConstruction({1, 9, 70});
    return Affiner(3);
  }();
  return g;
}

void Eroder4097(benchmark::State& state, int pas, int fils) {
  const GrilleAffinee& depart = Grille4097();
  std::vector<float> h;
  const TExecuteur executer = [fils](int n, const std::function<void(int)>& tache) { Executer(n, fils, tache); };
  for (auto _ : state) {
    state.PauseTiming();
    h = depart.cellules;
    state.ResumeTiming();
    TErosion e;
    e.pas = pas;
    Eroder({h.data(), depart.taille, depart.taille + 1}, e, 8, executer);
    benchmark::DoNotOptimize(h[2048 * 4097 + 2048]);
  }
  state.counters["fils"] = fils;
  state.counters["cellules_pas/s"] =
      benchmark::Counter(4097.0 * 4097.0 * pas * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

}  // namespace

// Goal: at most 30 s on all cores.
static void BM_Eroder4097x100(benchmark::State& state) { Eroder4097(state, 100, FilsMachine()); }
BENCHMARK(BM_Eroder4097x100)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

// 10 steps on 1, 2, 4, 8 threads and all: the speed-up is cellules_pas/s
// over the 1-thread figure (goal at least 0.7 x the threads up to 8).
static void BM_Eroder4097x10(benchmark::State& state) { Eroder4097(state, 10, static_cast<int>(state.range(0))); }
BENCHMARK(BM_Eroder4097x10)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Arg(FilsMachine())->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();
