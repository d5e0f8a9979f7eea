// SPDX-License-Identifier: MIT
// A whole pass at the largest size in the window, presentation and message
// processing after every strip included, against the same pass shown nowhere.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTemporaryFile>
#include <cstdlib>

#include "fichiers/hote_image.h"
#include "fichiers/source_description.h"
#include "render/canvas/file_triangles.h"
#include "render/passe.h"
#include "terrain/construire.h"
#include "terrain/grille.h"
#include "terrain/parametres.h"
#include "tests/ui/fenetres.h"
#include "ui/feuilleter.h"
#include "ui/optquelvan.h"
#include "ui/optvue.h"
#include "ui/princ.h"
#include "ui/vignette.h"

namespace {

// The offscreen platform's screen is 800 x 800 unless told otherwise, and
// the window keeps within its screen (also 300 ms after it shows): a screen
// that holds the largest window measured, so that its picture keeps its size
// for the whole loop.
QByteArray GrandEcran() {
  static QTemporaryFile fichier(QDir::tempPath() + QStringLiteral("/quelvan-bench-XXXXXX.json"));
  if (!fichier.open()) std::abort();
  fichier.write(R"({"screens": [{"name": "grand", "x": 0, "y": 0, "width": 3840, "height": 2160,)"
                R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1.0}]})");
  fichier.flush();
  return "offscreen:configfile=" + QFile::encodeName(fichier.fileName());
}

// One application for the whole run, never destroyed: the benchmark library
// owns main, and nothing may outlive a QApplication torn down at exit.
void Application() {
  static QApplication* application = [] {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", GrandEcran());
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
    if (!OuvrirFenetres()) std::abort();  // shown and laid out before the first pass
    if (!image.isEmpty()) TaillerImage(image);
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

void GrandeVue(int zoom) {
  if (FOPTvue->CKauto->isChecked()) FOPTvue->CKauto->click();
  FOPTvue->Grossissement->setText(QString::number(zoom));
}

}  // namespace

// Zoom 3: a window's mesh, drawn at once; zoom 6: large triangles, held
// back and drawn on the workers between repaints.
// The second argument is the threads a pass may use (the workers and its
// own), as the machine's count gives them: 8 where it has 8 or more.
static void BM_FenetreGrande(benchmark::State& state) {
  const TFileTriangles::TReglages avant = TFileTriangles::Reglages();
  TFileTriangles::Reglages().fils = static_cast<int>(state.range(1));
  {
    Fenetres fenetres(true, kGrande);
    GrandeVue(static_cast<int>(state.range(0)));
    if (Fprinc->IMG->size() != kGrande) state.SkipWithError("IMG n'a pas la taille voulue");
    for (auto _ : state) Fprinc->Dessiner();
    // The messages between strips may resize the window: then the loop measured another size.
    if (Fprinc->IMG->size() != kGrande) state.SkipWithError("IMG a changé de taille pendant la mesure");
  }
  TFileTriangles::Reglages() = avant;
}
BENCHMARK(BM_FenetreGrande)
    ->ArgNames({"zoom", "fils"})
    ->ArgsProduct({{3}, {1, 2, 4, 8}})
    ->Args({6, 1})
    ->Args({6, 8})
    ->Unit(benchmark::kMillisecond);

static void BM_SansFenetreGrande(benchmark::State& state) {
  Fenetres fenetres(true, kGrande);
  GrandeVue(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    HoteImage hote(kGrande.width(), kGrande.height());
    TRendu rendu(*Fprinc, hote);
    rendu.Dessiner();
    benchmark::DoNotOptimize(hote.Pixels().data());
  }
}
BENCHMARK(BM_SansFenetreGrande)->ArgName("zoom")->Arg(3)->Arg(6)->Unit(benchmark::kMillisecond);
// One step of a drag over the picture, through the real widget: the mouse
// event writes the angles and runs the pass, which is presented strip by
// strip; then the last repaint. Goal: at most 1.5 x BM_Triangles512.
static void BM_Orbite512(benchmark::State& state) {
  Fenetres fenetres(true);
  QWidget* image = Fprinc->IMG;
  const QPoint depart(200, 200);
  QMouseEvent appui(QEvent::MouseButtonPress, depart, image->mapToGlobal(depart), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(image, &appui);
  int x = 0;
  for (auto _ : state) {
    x = x == 0 ? 1 : 0;  // to and fro by one pixel: one degree of azimuth each step
    const QPoint p = depart + QPoint(x, 0);
    QMouseEvent glisse(QEvent::MouseMove, p, image->mapToGlobal(p), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(image, &glisse);
    QCoreApplication::processEvents();
  }
}
BENCHMARK(BM_Orbite512)->Unit(benchmark::kMillisecond);

// 64 thumbnails through the browser, each built and drawn aside from the
// landscape on show (9 iterations), against the same 64 constructions and
// thumbnail passes run bare. Goal: at most 1.3 x the bare run.
static void BM_Feuilleter64(benchmark::State& state) {
  Fenetres fenetres(true);
  const OptionsVue vue = LireLigne({}).vue;
  for (auto _ : state) {
    TFFeuilleter f(1000, 9, 70, vue);
    constexpr int pages = 64 / TFFeuilleter::kParPage;
    for (int page = 0; page < pages; ++page) {
      while (f.CalculerSuivante()) {}
      if (page + 1 < pages) {
        QKeyEvent page(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
        QApplication::sendEvent(&f, &page);
      }
    }
    benchmark::DoNotOptimize(f.Image(1000 + 63).bits());
  }
}
BENCHMARK(BM_Feuilleter64)->Unit(benchmark::kMillisecond);

static void BM_Feuilleter64Nu(benchmark::State& state) {
  Fenetres fenetres(true);
  const OptionsVue vue = LireLigne({}).vue;
  const int n = 64;
  for (auto _ : state) {
    for (int i = 0; i < n; ++i) {
      const TDescription l = DescriptionVignette(1000 + i, 9, 70, vue);
      HoteImage hote(l.vue.largeur, l.vue.hauteur);
      DessinerSeul(l, hote);
      benchmark::DoNotOptimize(hote.Pixels().data());
    }
  }
}
BENCHMARK(BM_Feuilleter64Nu)->Unit(benchmark::kMillisecond);
