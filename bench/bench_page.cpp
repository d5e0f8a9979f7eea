// SPDX-License-Identifier: MIT
// What the web page's benchmark measures natively: a construction and its pass, no file.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "cli/ligne.h"
#include "fichiers/hote_image.h"
#include "fichiers/source_ligne.h"
#include "render/passe.h"
#include "terrain/construire.h"
#include "terrain/parametres.h"

namespace {

// The page's worker times the same two steps (bench/page/comparer_page.js).
void Page(benchmark::State& state, const std::vector<std::string>& arguments) {
  const TLigneCommande l = LireLigne(arguments);
  for (auto _ : state) {
    CommandeConstruction(l.quelvan);
    SourceLigne source(l);
    HoteImage hote(l.vue.largeur, l.vue.hauteur);
    TRendu(source, hote).Dessiner();
    benchmark::DoNotOptimize(hote.Pixels().data());
  }
}

void BM_PageDefaut(benchmark::State& state) { Page(state, {}); }
void BM_PageNeuf(benchmark::State& state) { Page(state, {"--iterations", "9"}); }
void BM_PagePoster(benchmark::State& state) {
  Page(state, {"--iterations", "9", "--dessin", "triangles", "--taille", "3840x2160", "--grossissement", "6"});
}

}  // namespace

BENCHMARK(BM_PageDefaut)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PageNeuf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PagePoster)->Unit(benchmark::kMillisecond);
