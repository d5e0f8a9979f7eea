// Linear congruential generator: Graine := Graine * 134775813 + 1 mod 2^32.
#include "terrain/alea.h"

uint32_t Graine = 0;

static inline void Pas(uint32_t& etat) { etat = etat * 134775813u + 1u; }
static inline void Pas() { Pas(Graine); }

double AleaReel(uint32_t& etat) {
  Pas(etat);
  return static_cast<double>(etat) * 0x1p-32;
}

double AleaReel() { return AleaReel(Graine); }

int32_t AleaEntier(int32_t n) {
  Pas();
  return static_cast<int32_t>((static_cast<uint64_t>(Graine) * static_cast<uint32_t>(n)) >> 32);
}
