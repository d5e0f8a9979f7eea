// SPDX-License-Identifier: MIT
// The fractal generator: random midpoint displacement into Altitudes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "terrain/alea.h"
#include "terrain/arrondi.h"

// One draw of AleaReel, then borne1 + u * (borne2 - borne1) rounded to a
// whole number, halves to the even neighbour.
float Hasard(float borne1, float borne2);

// The same draw on a state of the caller's (see AleaReel); inline, as it is
// taken once a cell.
inline float Hasard(float borne1, float borne2, uint32_t& etat) {
  const double u = AleaReel(etat);
  // Exact in double (so in any wider format): u has 32 fractional bits, the
  // span is a whole number below 2^18 and the bounds are multiples of 0.5
  // below 2^17, so the sum needs at most 50 significant bits. The finer
  // levels of a refined grid keep this: bounds below 2^20, spans below 2^10,
  // so a multiple of 2^-32 below 2^20, at most 52 bits.
  const double x = static_cast<double>(borne1) + u * (static_cast<double>(borne2) - borne1);
  return static_cast<float>(ArrondiPair(x));
}

// One cell of a level: the midpoint of a and b, stored in the cell, then one
// draw within the amplitude on either side of it. Every value is a multiple
// of 0.5 below 2^17 (below 2^20 on a refined grid): sums and halves are exact
// in single precision.
inline void Deplacer(float& cellule, float a, float b, int32_t amplitude, uint32_t& etat) {
  const float milieu = (a + b) * 0.5f;
  cellule = milieu;
  cellule = Hasard(milieu - static_cast<float>(amplitude), milieu + static_cast<float>(amplitude), etat);
}

// One level of step f on a grid of side t (cell [r][c] at grille[r * pas + c]),
// drawing from etat. For each row l = f/2, f/2 + f, ..., t - f/2 in turn: the
// midpoints [l][o] and [o][l] for o = 0, f, ..., t, then the centres [l][o]
// for o = f/2, f/2 + f, ..., t - f/2. Each cell takes the average of two
// cells of the earlier levels (stored in single precision), then one Hasard
// within the amplitude on either side of it.
void Niveau(float* grille, std::ptrdiff_t pas, int t, int f, int32_t amplitude, uint32_t& etat);

// Graine as the last construction's draws left it, before any pass drew sea
// colours from it: where the finer levels of that landscape continue.
extern uint32_t GraineConstruction;

// Builds the landscape in rows and columns 0..taille of Altitudes, seeding
// Graine with the landscape number, then hands over to FinConstruction.
void Construire(int16_t nbIterations, int16_t numero, int16_t taille);

// What a construction does once the heights are in place: the desktop program
// enables its view menu and runs a render pass; headless callers may leave it
// empty or run their own pass.
extern std::function<void()> FinConstruction;
