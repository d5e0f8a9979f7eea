// SPDX-License-Identifier: MIT
// The columns of a pass projected ahead on a thread of its own while the pass's thread draws.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <thread>

#include "render/perspective/colonne.h"
#include "render/perspective/vue.h"
#include "terrain/grille.h"

// The traversal's columns j = 0, 1, ...: column I0 - D, then the new edge of
// each strip (I0, I0 + D, ... I1), placed down to row n S with n as the
// strips count them, a few ahead of the one being drawn. The thread reads
// a copy of Surface and Taille taken at the start, never the shared state
// that a pass run by the messages between strips may rewrite: its columns
// are those the pass's thread would place, bit for bit, as long as Surface
// and Taille stay as they were. The pass gives up the columns ahead
// (Arreter) once either changed, and places its own from there on.
//
// The pass never waits for the thread: a column not ready when it is asked
// for is placed by the pass's thread itself, from the same copy. A thread
// starts, and wakes, late on a busy machine (milliseconds, the time of tens
// of strips), and the pass then goes on as it would without it; the thread
// takes the columns after those the pass took.
class TColonnesAnticipees {
 public:
  // Starts the thread when asked (`demande`), the pass has enough cells to
  // pay for it and the process may use more than one thread; otherwise
  // Actif() is false. It pays where the pass's thread has more to do per
  // strip than placing a column (a large frame's triangles, held back).
  TColonnesAnticipees(const TVue& vue, bool demande);
  ~TColonnesAnticipees();  // Arreter
  TColonnesAnticipees(const TColonnesAnticipees&) = delete;
  TColonnesAnticipees& operator=(const TColonnesAnticipees&) = delete;

  bool Actif() const { return fil_.joinable(); }

  // Column j, asked for in the order the strips need them (each of 0, 1, ...
  // once or twice running, none skipped), or nullptr when placing it
  // raised: the pass places that one itself and meets the same fault. Valid,
  // and the caller's to extend, until Liberer(j + 1).
  TColonne* Colonne(int j);
  // Columns below j are no longer needed.
  void Liberer(int j);

  // Stops the thread for good: Actif() is false after.
  void Arreter();

  static constexpr int kAvance = 64;  // columns placed at most, those in use included (8 KiB each)
  // A thread waiting for room is woken once this many columns are free: a
  // wake-up is a system call that costs the pass's thread microseconds, once
  // every few strips rather than at every one.
  static constexpr int kReveil = kAvance / 2;
  static_assert(kReveil >= 1 && kReveil <= kAvance - 1);

  // For tests: run on the thread once it has taken column j, before it
  // places it; nothing by default.
  static void (*&Retard())(int j);

 private:
  void Boucle();
  void Signaler();
  // Column j placed into `colonne` from the copy; false when that raised.
  bool Placer(TColonne& colonne, int j) const;
  // Column j placed on the calling thread into one of its own two columns
  // (a strip holds two), or nullptr when that raised.
  TColonne* Propre(int j);

  TVue vue_;
  int colonnes_ = 0;  // columns of the traversal
  int rangees_ = 0;   // cells a strip, from Taille at the start
  std::unique_ptr<float[]> surface_;  // Surface at the start, as far as the strips read it
  std::unique_ptr<TColonne[]> places_;
  std::unique_ptr<bool[]> bonnes_;  // placed without a fault
  // Which column each place holds, plus one (0: none yet); written by the
  // thread once the place is filled.
  std::unique_ptr<std::atomic<int>[]> tenues_;
  // The pass's thread's own columns, for those it took or found not ready.
  TColonne propres_[2];
  int propresIndices_[2] = {-1, -1};
  bool propresBonnes_[2] = {false, false};  // placed without a fault
  std::atomic<int> prises_{0};  // columns taken, by either thread: the next one to place
  std::atomic<uint32_t> signal_{0};  // bumped by the pass's thread at every change below
  std::atomic<int> liberees_{0};
  std::atomic<int> attendue_{-1};  // the column the thread waits to have room for, -1: it does not wait
  std::atomic<bool> arret_{false};
  std::thread fil_;
};
