// The system's single pseudo-random source.
#pragma once

#include <cstdint>

extern uint32_t Graine;  // state; seeded only by Construire

// One step, then the new state times 2^-32: a value in [0, 1 - 2^-32].
double AleaReel();

// The same draw on a state of the caller's: the same sequence as Graine's
// from the same state, without touching Graine.
double AleaReel(uint32_t& etat);

// One step, then floor(Graine * n / 2^32): a whole number in 0..n-1.
int32_t AleaEntier(int32_t n);
