// SPDX-License-Identifier: MIT
// Erosion of a built landscape by rain (water, sediment) and by scree (talus).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

// What an erosion is asked for: its steps and its two knobs. Bounds and
// initial values are the fields' (render/champs.h).
struct TErosion {
  int32_t pas = 0;     // steps; 0: the landscape as built, untouched
  int32_t pluie = 50;  // rain on every cell at every step, in thousandths of a height unit
  int32_t talus = 24;  // the steepest difference between neighbours that scree rests on, in height units
};

// Runs tache(0) .. tache(n - 1), each once, in any order and on any threads;
// returns when all are done. The terrain has no threads of its own: callers
// hand it the process's workers (or nothing: one thread).
using TExecuteur = std::function<void(int n, const std::function<void(int)>& tache)>;

// A square of heights that erosion rewrites: whole numbers in single
// precision, row 0 first, rows pas cells apart.
struct CarreModifiable {
  float* cellules = nullptr;
  int taille = 0;  // side in grid steps: taille + 1 points a side
  std::ptrdiff_t pas = 0;
};

// Erodes the heights by e.pas steps and writes them back as whole numbers.
// echelle (a power of two) is the height unit's fraction of the landscape's unit (2^K on a
// grid refined K levels): rain and capacity are counted in landscape units,
// so a refined grid erodes as the same landscape would at that scale.
// Every step reads only the state the previous one left, in fixed point, so
// the heights are the same bytes for any executeur and on every platform.
// suivre, when given, is told the steps done after each one; when it answers
// false the erosion stops and the heights are left exactly as they were
// (Eroder then returns false). With e.pas == 0 nothing is read or written.
bool Eroder(const CarreModifiable& carre, const TErosion& e, int echelle, const TExecuteur& executer = {},
            const std::function<bool(int)>& suivre = {});
