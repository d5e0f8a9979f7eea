// SPDX-License-Identifier: MIT
// The thread that places a pass's columns ahead, and how the pass's thread takes them.
#include "render/colonnes_anticipees.h"

#include <algorithm>
#include <system_error>

#include "render/canvas/file_triangles.h"
#include "render/parcours.h"

namespace {

// Below this many cells a pass is over before a thread has started.
constexpr int64_t kCellulesMin = 16384;

// Looks at a column the thread is placing before placing it here too: a
// column takes microseconds, but a thread the system has taken off its
// processor may keep it far longer.
constexpr int kEssais = 4096;

// The strips of the traversal, counted as ParcourirBandes walks them.
int Bandes(const TVue& vue) {
  int n = 0;
  int16_t I = vue.I0;
  do {
    ++n;
    I = static_cast<int16_t>(I + vue.D);
  } while (static_cast<int32_t>(I - vue.I1) * vue.D <= 0);
  return n;
}

// The grid column of column j: the first strip's old edge, then each strip's new one.
int Indice(const TVue& vue, int j) { return static_cast<int16_t>(vue.I0 + (j - 1) * vue.D); }

}  // namespace

TColonnesAnticipees::TColonnesAnticipees(const TVue& vue, bool demande) : vue_(vue) {
  // The threads the canvas may use: one of them places the columns.
  if (!demande || TFileTriangles::Reglages().fils <= 1 || !TraverseePossible(vue)) return;
  colonnes_ = Bandes(vue) + 1;
  if (int64_t{colonnes_ - 1} * CellulesBandeDirect(vue.S) < kCellulesMin) return;
  rangees_ = CellulesBandeDirect(vue.S);
  // Rows 0 to rangees_ S; the rest is never read, not even ahead.
  const size_t lus = static_cast<size_t>(std::min(rangees_ * vue.S, kCoteGrille - 1) + 1) * kCoteGrille;
  surface_.reset(new float[size_t{kCoteGrille} * kCoteGrille]);
  std::copy(&Surface[0][0], &Surface[0][0] + lus, surface_.get());
  places_ = std::make_unique<TColonne[]>(kAvance);
  bonnes_ = std::make_unique<bool[]>(kAvance);
  tenues_ = std::make_unique<std::atomic<int>[]>(kAvance);
  for (int k = 0; k < kAvance; ++k) tenues_[k].store(0, std::memory_order_relaxed);
  try {
    fil_ = std::thread([this] { Boucle(); });
  } catch (const std::system_error&) {
    // No thread to be had: the pass places its own columns.
  }
}

TColonnesAnticipees::~TColonnesAnticipees() { Arreter(); }

void TColonnesAnticipees::Signaler() {
  signal_.fetch_add(1, std::memory_order_release);
  signal_.notify_one();
}

void (*&TColonnesAnticipees::Retard())(int) {
  static void (*retard)(int) = nullptr;
  return retard;
}

void TColonnesAnticipees::Boucle() {
  for (;;) {
    // The next column not taken, once there is room for it: the columns in
    // use and those ahead take kAvance places. Said (attendue_) before the
    // last look at liberees_, which Liberer writes before it looks at
    // attendue_: one of the two sees the other's write (both sequentially
    // consistent), so no room goes unseen.
    int j;
    for (;;) {
      const uint32_t vu = signal_.load(std::memory_order_acquire);
      if (arret_.load(std::memory_order_acquire)) return;
      j = prises_.load();
      if (j >= colonnes_) return;
      if (j < liberees_.load() + kAvance) {
        if (prises_.compare_exchange_weak(j, j + 1)) break;
        continue;  // the pass took it
      }
      attendue_.store(j);
      if (!arret_.load() && j >= liberees_.load() + kAvance) signal_.wait(vu, std::memory_order_acquire);
      attendue_.store(-1);
    }
    if (Retard()) Retard()(j);
    // Column j - kAvance, which had this place, is no longer needed.
    bonnes_[j % kAvance] = Placer(places_[j % kAvance], j);
    tenues_[j % kAvance].store(j + 1, std::memory_order_release);
  }
}

TColonne* TColonnesAnticipees::Colonne(int j) {
  const int k = j & 1;
  if (propresIndices_[k] == j) return propresBonnes_[k] ? &propres_[k] : nullptr;
  // Its place holds it until Liberer(j + 1): the thread fills a place only
  // once the column it held before is freed.
  const std::atomic<int>& tenue = tenues_[j % kAvance];
  const auto placee = [&] { return bonnes_[j % kAvance] ? &places_[j % kAvance] : nullptr; };
  if (tenue.load(std::memory_order_acquire) == j + 1) return placee();
  // Not taken yet: taken here.
  for (int prises = prises_.load(); prises <= j;) {
    if (prises_.compare_exchange_weak(prises, j + 1)) return Propre(j);
  }
  // The thread is placing it.
  for (int essai = 0; essai < kEssais; ++essai) {
    if (tenue.load(std::memory_order_acquire) == j + 1) return placee();
  }
  return Propre(j);
}

bool TColonnesAnticipees::Placer(TColonne& colonne, int j) const {
  try {
    colonne.Viser(Indice(vue_, j));
    colonne.Placer(vue_, rangees_, *reinterpret_cast<const TGrille*>(surface_.get()));
    return true;
  } catch (...) {
    return false;
  }
}

TColonne* TColonnesAnticipees::Propre(int j) {
  const int k = j & 1;
  propresIndices_[k] = j;
  propresBonnes_[k] = Placer(propres_[k], j);
  return propresBonnes_[k] ? &propres_[k] : nullptr;
}

void TColonnesAnticipees::Liberer(int j) {
  liberees_.store(j);
  // Woken once: until the thread runs again (which may take long on a busy
  // machine) the strips that follow find nobody to wake.
  int attendue = attendue_.load();
  if (attendue >= 0 && j + kAvance - attendue >= kReveil && attendue_.compare_exchange_strong(attendue, -1))
    Signaler();
}

void TColonnesAnticipees::Arreter() {
  if (!Actif()) return;
  arret_.store(true, std::memory_order_release);
  Signaler();
  fil_.join();
}
