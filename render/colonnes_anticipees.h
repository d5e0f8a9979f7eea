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
class TColonnesAnticipees {
 public:
  // Starts the thread when asked (`demande`), the pass has enough cells to
  // pay for it and the process may use more than one thread; otherwise
  // Actif() is false. It pays where the pass's thread has more to do per
  // strip than placing a column (a large frame's triangles, held back);
  // where it has less it waits for the thread, and more so on a loaded
  // machine.
  TColonnesAnticipees(const TVue& vue, bool demande);
  ~TColonnesAnticipees();  // Arreter
  TColonnesAnticipees(const TColonnesAnticipees&) = delete;
  TColonnesAnticipees& operator=(const TColonnesAnticipees&) = delete;

  bool Actif() const { return fil_.joinable(); }

  // Column j once placed (waits for it), or nullptr when placing it raised:
  // the pass places that one itself and meets the same fault. Valid, and the
  // caller's to extend, until Liberer(j + 1).
  TColonne* Colonne(int j);
  // Columns below j are no longer needed.
  void Liberer(int j);

  // Stops the thread for good: Actif() is false after.
  void Arreter();

  static constexpr int kAvance = 64;  // columns placed at most, those in use included (8 KiB each)
  // A thread waiting for room is woken once this many columns are free: a
  // wake-up is a system call that costs the pass's thread microseconds, once
  // every few strips rather than at every one. The pass never waits for a
  // column the sleeping thread could place: the one it needs next, bandes + 1,
  // leaves kAvance - 1 free, at least kReveil.
  static constexpr int kReveil = kAvance / 2;
  static_assert(kReveil >= 1 && kReveil <= kAvance - 1);

 private:
  void Boucle();
  void Signaler();

  TVue vue_;
  int colonnes_ = 0;  // columns of the traversal
  int rangees_ = 0;   // cells a strip, from Taille at the start
  std::unique_ptr<float[]> surface_;  // Surface at the start, as far as the strips read it
  std::unique_ptr<TColonne[]> places_;
  std::unique_ptr<bool[]> bonnes_;  // placed without a fault
  std::atomic<uint32_t> signal_{0};  // bumped by the pass's thread at every change below
  std::atomic<int> liberees_{0};
  std::atomic<int> attendue_{-1};  // the column the thread waits to have room for, -1: it does not wait
  std::atomic<bool> arret_{false};
  std::atomic<int> pretes_{0};       // columns placed
  std::thread fil_;
};
