// SPDX-License-Identifier: MIT
// The memory sink and the stream sink.
#include "fichiers/puits.h"

void PuitsMemoire::Ecrire(const void* octets, std::size_t taille) {
  const auto* o = static_cast<const uint8_t*>(octets);
  octets_.insert(octets_.end(), o, o + taille);
}

void PuitsFlux::Ecrire(const void* octets, std::size_t taille) {
  if (taille) std::fwrite(octets, 1, taille, f_);
}
