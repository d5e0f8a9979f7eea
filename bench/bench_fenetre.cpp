// SPDX-License-Identifier: MIT
// A whole pass at the largest size in the window, presentation and message
// processing after every strip included, against the same pass shown nowhere.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "cli/hote_image.h"
#include "render/passe.h"
#include "terrain/grille.h"
#include "ui/fenetres.h"
#include "ui/optquelvan.h"
#include "ui/optvue.h"
#include "ui/princ.h"

namespace {

// One application for the whole run, never destroyed: the benchmark library
// owns main, and nothing may outlive a QApplication torn down at exit.
void Application() {
  static QApplication* application = [] {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char nom[] = "quelvan-bench";
    static char* argv[] = {nom, nullptr};
    return new QApplication(argc, argv);
  }();
  (void)application;
}

// The program's three windows, with a landscape of 9 iterations built; the
// drawing mode automatic (points, at this zoom) or triangles; the image IMG
// at its designed size, or the window enlarged until IMG has the size asked.
class Fenetres {
 public:
  explicit Fenetres(bool triangles, QSize image = {}) {
    Application();
    ReinitialiserTerrain();
    Interrompu = false;
    CreerFenetres();
    Fprinc->show();
    QCoreApplication::processEvents();  // shown and laid out before the first pass
    if (!image.isEmpty()) {
      Fprinc->resize(Fprinc->size() + image - Fprinc->IMG->size());
      QCoreApplication::processEvents();
    }
    if (triangles) FOPTvue->RBtriangles->setChecked(true);
    FOPTquelvan->Iter->SetValue(9);
    Fprinc->Construction1Click();
  }
  ~Fenetres() { DetruireFenetres(); }
};

// The window's image size, and nothing shown, nothing waiting.
class HoteMuet : public THoteDessin {
 public:
  HoteMuet(int l, int h) : largeur_(l), hauteur_(h) {}
  int LargeurImage() override { return largeur_; }
  int HauteurImage() override { return hauteur_; }
  void Presenter(const TBitmap&, std::span<const TRect>) override {}
  void TraiterMessages() override {}

 private:
  int largeur_;
  int hauteur_;
};

}  // namespace

static void BM_Fenetre512(benchmark::State& state) {
  Fenetres fenetres(state.range(0) != 0);
  for (auto _ : state) Fprinc->Dessiner();
}
BENCHMARK(BM_Fenetre512)->ArgName("triangles")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

static void BM_SansFenetre512(benchmark::State& state) {
  Fenetres fenetres(state.range(0) != 0);
  HoteMuet hote(Fprinc->LargeurImage(), Fprinc->HauteurImage());
  for (auto _ : state) {
    TRendu rendu(*Fprinc, hote);
    rendu.Dessiner();
  }
}
BENCHMARK(BM_SansFenetre512)->ArgName("triangles")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// IMG 1900 x 1000, zoom 3, triangles: the window's pass (every strip
// presented, messages processed, repaints as they come), then the tool's.
namespace {

const QSize kGrande(1900, 1000);

void GrandeVue() {
  if (FOPTvue->CKauto->isChecked()) FOPTvue->CKauto->click();
  FOPTvue->Grossissement->setText(QStringLiteral("3"));
}

}  // namespace

static void BM_FenetreGrande(benchmark::State& state) {
  Fenetres fenetres(true, kGrande);
  GrandeVue();
  if (Fprinc->IMG->size() != kGrande) state.SkipWithError("IMG n'a pas la taille voulue");
  for (auto _ : state) Fprinc->Dessiner();
}
BENCHMARK(BM_FenetreGrande)->Unit(benchmark::kMillisecond);

static void BM_SansFenetreGrande(benchmark::State& state) {
  Fenetres fenetres(true, kGrande);
  GrandeVue();
  for (auto _ : state) {
    HoteImage hote(kGrande.width(), kGrande.height());
    TRendu rendu(*Fprinc, hote);
    rendu.Dessiner();
    benchmark::DoNotOptimize(hote.Pixels().data());
  }
}
BENCHMARK(BM_SansFenetreGrande)->Unit(benchmark::kMillisecond);
