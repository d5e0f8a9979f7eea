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

// Looks at a column's readiness before sleeping on it.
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

void TColonnesAnticipees::Boucle() {
  for (int j = 0; j < colonnes_; ++j) {
    // Waits for room: the columns in use and those ahead take kAvance places.
    // Said (attendue_) before the last look at liberees_, which Liberer
    // writes before it looks at attendue_: one of the two sees the other's
    // write (both sequentially consistent), so no room goes unseen.
    for (;;) {
      const uint32_t vu = signal_.load(std::memory_order_acquire);
      if (arret_.load(std::memory_order_acquire)) return;
      if (j < liberees_.load(std::memory_order_acquire) + kAvance) break;
      attendue_.store(j);
      if (!arret_.load() && j >= liberees_.load() + kAvance) signal_.wait(vu, std::memory_order_acquire);
      attendue_.store(-1);
    }
    TColonne& colonne = places_[j % kAvance];
    try {
      colonne.Viser(Indice(vue_, j));
      colonne.Placer(vue_, rangees_, *reinterpret_cast<const TGrille*>(surface_.get()));
      bonnes_[j % kAvance] = true;
    } catch (...) {
      bonnes_[j % kAvance] = false;
    }
    pretes_.store(j + 1, std::memory_order_release);
    pretes_.notify_one();
  }
}

TColonne* TColonnesAnticipees::Colonne(int j) {
  // A column takes microseconds: a short look before sleeping spares the
  // wake-up, which on a loaded machine may take far longer.
  for (int essai = 0; essai < kEssais && pretes_.load(std::memory_order_acquire) <= j; ++essai) {
  }
  for (int pretes; (pretes = pretes_.load(std::memory_order_acquire)) <= j;) pretes_.wait(pretes, std::memory_order_acquire);
  return bonnes_[j % kAvance] ? &places_[j % kAvance] : nullptr;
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
