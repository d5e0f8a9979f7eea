// SPDX-License-Identifier: MIT
// Linear congruential generator: Graine := Graine * 134775813 + 1 mod 2^32.
#include "terrain/alea.h"

uint32_t Graine = 0;

double AleaReel() { return AleaReel(Graine); }

int32_t AleaEntier(int32_t n) {
  PasAlea(Graine);
  return static_cast<int32_t>((static_cast<uint64_t>(Graine) * static_cast<uint32_t>(n)) >> 32);
}
