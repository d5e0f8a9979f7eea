// Linear congruential generator: Graine := Graine * 134775813 + 1 mod 2^32.
#include "terrain/alea.h"

uint32_t Graine = 0;

static inline void Pas() { Graine = Graine * 134775813u + 1u; }

double AleaReel() {
  Pas();
  return static_cast<double>(Graine) * 0x1p-32;
}

int32_t AleaEntier(int32_t n) {
  Pas();
  return static_cast<int32_t>((static_cast<uint64_t>(Graine) * static_cast<uint32_t>(n)) >> 32);
}
