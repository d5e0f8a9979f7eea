// SPDX-License-Identifier: MIT
// The system's single pseudo-random source.
#pragma once

#include <cstdint>

extern uint32_t Graine;  // state; seeded only by Construire

// The step of every draw: etat := etat * kMultiplicateurAlea + 1 modulo 2^32.
inline constexpr uint32_t kMultiplicateurAlea = 134775813u;
inline void PasAlea(uint32_t& etat) { etat = etat * kMultiplicateurAlea + 1u; }

// One step, then the new state times 2^-32: a value in [0, 1 - 2^-32].
double AleaReel();

// The same draw on a state of the caller's: the same sequence as Graine's
// from the same state, without touching Graine. Inline: the generator and
// the refinement call it once a cell.
inline double AleaReel(uint32_t& etat) {
  PasAlea(etat);
  return static_cast<double>(etat) * 0x1p-32;
}

// One step, then floor(etat * n / 2^32): a whole number in 0..n-1. On a
// state of the caller's, the sea of a pass keeps Graine's in a register for
// a run of points, and puts it back after.
inline int32_t AleaEntier(uint32_t& etat, int32_t n) {
  PasAlea(etat);
  return static_cast<int32_t>((static_cast<uint64_t>(etat) * static_cast<uint32_t>(n)) >> 32);
}

// The same draw on Graine. Inline: the sea of a pass draws once a point.
inline int32_t AleaEntier(int32_t n) { return AleaEntier(Graine, n); }
