// SPDX-License-Identifier: MIT
// Whole render passes of a 512 x 512 landscape, the shading arithmetic alone,
// and (with Qt) the same triangles drawn by QPainter for comparison.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "render/canvas/file_triangles.h"
#include "render/exact/lumiere.h"
#include "render/passe.h"
#include "render/perspective/ombres.h"
#include "render/perspective/vue.h"
#include "terrain/grille.h"
#include "terrain/parametres.h"
#include "terrain/surface.h"

#ifdef QUELVAN_BENCH_QT
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPoint>
#endif

namespace {

constexpr int kLargeur = 591;
constexpr int kHauteur = 441;

// The view dialog as designed, on a landscape of 9 iterations.
class SourceFixe : public TSourceVue {
 public:
  bool quelvan = true;
  TModeDessin mode = TModeDessin::Triangles;
  int32_t Iter() override { return 9; }
  int32_t Reg() override { return 9; }
  bool ZoomAutomatique() override { return true; }
  std::string Grossissement() override { return "1"; }
  char SeparateurDecimal() override { return '.'; }
  int32_t NiveauMer() override { return 0; }
  bool Mer() override { return true; }
  int32_t Azimut() override { return 30; }
  int32_t Elevation() override { return 30; }
  int32_t Lazimut() override { return 0; }
  int32_t Lelevation() override { return 35; }
  bool ModeQuelvan() override { return quelvan; }
  TModeDessin ModeDessin() override { return mode; }
};

// A window that shows nothing and has no messages waiting.
class HoteMuet : public THoteDessin {
 public:
  int LargeurImage() override { return kLargeur; }
  int HauteurImage() override { return kHauteur; }
  void Presenter(const TBitmap& trame, std::span<const TRect>) override { benchmark::DoNotOptimize(trame.Pixels()); }
  void TraiterMessages() override {}
};

// Landscape 1, 9 iterations, altitude 70, built once.
void Paysage512() {
  static bool construit = false;
  if (construit) return;
  CommandeConstruction({1, 9, 70});
  construit = true;
}

void Passe(benchmark::State& state, bool quelvan, TModeDessin mode) {
  Paysage512();
  SourceFixe source;
  source.quelvan = quelvan;
  source.mode = mode;
  HoteMuet hote;
  TRendu rendu(source, hote);
  for (auto _ : state) rendu.Dessiner();
}

// The argument is the threads a pass may use, as the machine's count gives
// them (8 where it has 8 or more): with one, no column is placed ahead.
void PasseSurFils(benchmark::State& state, TModeDessin mode) {
  const TFileTriangles::TReglages avant = TFileTriangles::Reglages();
  TFileTriangles::Reglages().fils = static_cast<int>(state.range(0));
  Passe(state, true, mode);
  TFileTriangles::Reglages() = avant;
}

void BM_Triangles512(benchmark::State& state) { PasseSurFils(state, TModeDessin::Triangles); }
void BM_Points512(benchmark::State& state) { PasseSurFils(state, TModeDessin::Points); }
void BM_Lignes512(benchmark::State& state) { Passe(state, true, TModeDessin::Lignes); }
void BM_Carte512(benchmark::State& state) { Passe(state, false, TModeDessin::Auto); }

// The triangle pass's arithmetic without its drawing: one projection per
// grid point and every shade the pass computes (sea triangles take none).
void BM_Ombre512(benchmark::State& state) {
  Paysage512();
  CalculerLumiere(0, 35);
  PreparerSurface(true, 0);
  const TVue vue = PreparerVue(9, 30, 30, GrossissementAutomatique(9), kLargeur, kHauteur);
  std::vector<TColonne> colonnes(kCoteGrille);
  for (auto _ : state) {
    const int S = vue.S, D = vue.D;
    for (int c = 0; c <= Taille; ++c) {
      colonnes[c].Viser(c);
      colonnes[c].Jusqua(vue, Taille / S);
    }
    uint32_t somme = 0;
    for (int I = vue.I0; (I - vue.I1) * D <= 0; I += D) {
      const TColonne& bord = colonnes[I - D];
      const TColonne& milieu = colonnes[I];
      for (int k = 1; k * S <= Taille; ++k) {
        if (!(bord.surface[k] >= 0)) somme += OmbreFacette(bord, k - 1, bord, k, milieu, k, vue.S);
        if (!(milieu.surface[k - 1] >= 0)) somme += OmbreFacette(bord, k - 1, milieu, k, milieu, k - 1, vue.S);
      }
    }
    benchmark::DoNotOptimize(somme);
  }
}

BENCHMARK(BM_Triangles512)->ArgName("fils")->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Ombre512)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Points512)->ArgName("fils")->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Lignes512)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Carte512)->Unit(benchmark::kMillisecond);

#ifdef QUELVAN_BENCH_QT
// The triangles of BM_Triangles512, recorded once, drawn by QPainter with
// the same pen and brush colour per triangle, no antialiasing.
void BM_Triangles512_QPainter(benchmark::State& state) {
  Paysage512();
  SourceFixe source;
  HoteMuet hote;
  TRendu rendu(source, hote);
  TJournal journal;
  rendu.Journaliser(&journal);
  rendu.Dessiner();
  std::vector<QColor> couleurs;
  std::vector<QPoint> points;
  for (const TFacette& f : journal) {
    couleurs.emplace_back(f.couleur & 0xFF, (f.couleur >> 8) & 0xFF, (f.couleur >> 16) & 0xFF);
    for (int i = 0; i < 3; ++i) points.emplace_back(f.p[i].x, f.p[i].y);
  }
  QImage image(kLargeur, kHauteur, QImage::Format_RGB32);
  for (auto _ : state) {
    image.fill(Qt::black);
    QPainter peintre(&image);
    peintre.setRenderHint(QPainter::Antialiasing, false);
    for (size_t i = 0; i < couleurs.size(); ++i) {
      peintre.setPen(couleurs[i]);
      peintre.setBrush(couleurs[i]);
      peintre.drawConvexPolygon(&points[3 * i], 3);
    }
  }
  benchmark::DoNotOptimize(image.constBits());
  state.counters["triangles"] = static_cast<double>(couleurs.size());
}
BENCHMARK(BM_Triangles512_QPainter)->Unit(benchmark::kMillisecond);
#endif

}  // namespace
