// SPDX-License-Identifier: MIT
// Linear congruential generator: Graine := Graine * 134775813 + 1 mod 2^32.
#include "terrain/alea.h"

uint32_t Graine = 0;

double AleaReel() { return AleaReel(Graine); }
