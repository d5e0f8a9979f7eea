// SPDX-License-Identifier: MIT
// The facet shade of a whole triangle pass at size 512: literal against whole-number form.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "render/exact/lumiere.h"
#include "render/exact/vecteur.h"
#include "render/exact/ombre.h"
#include "terrain/construire.h"
#include "terrain/grille.h"
#include "terrain/parametres.h"
#include "terrain/surface.h"

namespace {

// The shading points of a landscape of size 512 with the sea on, one per
// grid point, and Lumiere as the start-up light sets it.
struct TPaysage {
  std::vector<TPointOmbre> points;
  TPaysage() {
    ReinitialiserTerrain();
    FinConstruction = nullptr;
    CommandeConstruction({1, 9, 70});
    PreparerSurface(true, 0);
    CalculerLumiere(30, 35);
    points.resize(513 * 513);
    for (int r = 0; r <= 512; ++r)
      for (int c = 0; c <= 512; ++c)
        points[r * 513 + c] = {r, c, static_cast<int32_t>(std::nearbyint(Surface[r][c]))};
  }
  const TPointOmbre& P(int r, int c) const { return points[r * 513 + c]; }
};

const TPaysage& Paysage() {
  static const TPaysage p;
  return p;
}

TVecteur Vecteur(const TPointOmbre& P) {
  return {static_cast<float>(P.r), static_cast<float>(P.c), static_cast<float>(P.h)};
}

// Both triangles of every cell of step 1, strips downward: 524,288 shades.
template <class F>
unsigned Passe(const TPaysage& p, F&& ombre) {
  unsigned somme = 0;
  for (int I = 511; I >= 0; --I)
    for (int J = 1; J <= 512; ++J) {
      const TPointOmbre &P1 = p.P(J - 1, I + 1), &P2 = p.P(J, I + 1), &P3 = p.P(J - 1, I), &P4 = p.P(J, I);
      somme += ombre(P1, P2, P4);
      somme += ombre(P1, P4, P3);
    }
  return somme;
}

}  // namespace

static void BM_OmbreLitterale(benchmark::State& state) {
  const TPaysage& p = Paysage();
  for (auto _ : state) {
    benchmark::DoNotOptimize(Passe(p, [](const TPointOmbre& a, const TPointOmbre& b, const TPointOmbre& c) {
      return Ombre(Vecteur(a), Vecteur(b), Vecteur(c));
    }));
  }
  state.SetItemsProcessed(state.iterations() * 524288);
}
BENCHMARK(BM_OmbreLitterale)->Unit(benchmark::kMillisecond);

static void BM_OmbreRapide(benchmark::State& state) {
  const TPaysage& p = Paysage();
  for (auto _ : state) {
    benchmark::DoNotOptimize(Passe(p, [](const TPointOmbre& a, const TPointOmbre& b, const TPointOmbre& c) {
      return OmbreRapide(a, b, c);
    }));
  }
  state.SetItemsProcessed(state.iterations() * 524288);
}
BENCHMARK(BM_OmbreRapide)->Unit(benchmark::kMillisecond);
