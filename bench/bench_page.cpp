// SPDX-License-Identifier: MIT
// What the web page's benchmark measures natively: a construction and its pass, no file.
#include <benchmark/benchmark.h>

#include "fichiers/description.h"
#include "fichiers/hote_image.h"
#include "fichiers/source_description.h"
#include "render/passe.h"
#include "terrain/construire.h"
#include "terrain/grille.h"
#include "terrain/parametres.h"

namespace {

// The page's worker times the same two steps (bench/page/comparer_page.js),
// each construction from the state at start-up as the page makes it: the
// automatic renderer then chooses from a cleared Surface, as in the tool
// (with the last pass's Surface the 9 iterations would be drawn as points,
// the page's and the tool's as triangles).
void Page(benchmark::State& state, const TDescription& l) {
  for (auto _ : state) {
    ReinitialiserTerrain();
    CommandeConstruction(l.quelvan);
    SourceDescription source(l);
    HoteImage hote(l.vue.largeur, l.vue.hauteur);
    TRendu(source, hote).Dessiner();
    benchmark::DoNotOptimize(hote.Pixels().data());
  }
}

// The regularity the iteration count gives, as every reader of a description leaves it.
TDescription Description(int32_t iter) {
  TDescription d;
  d.quelvan.iter = iter;
  d.vue.regularite = iter;
  return d;
}

void BM_PageDefaut(benchmark::State& state) { Page(state, Description(7)); }
void BM_PageNeuf(benchmark::State& state) { Page(state, Description(9)); }
void BM_PagePoster(benchmark::State& state) {
  TDescription d = Description(9);
  d.vue.dessin = TModeDessin::Triangles;
  d.vue.largeur = 3840;
  d.vue.hauteur = 2160;
  d.vue.zoomAutomatique = false;
  d.vue.grossissement = "6";
  Page(state, d);
}

}  // namespace

BENCHMARK(BM_PageDefaut)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PageNeuf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PagePoster)->Unit(benchmark::kMillisecond);
