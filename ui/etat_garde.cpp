// SPDX-License-Identifier: MIT
// Keeping the shared terrain and render state aside.
#include "ui/etat_garde.h"

#include <algorithm>
#include <cstring>

#include "render/passe.h"
#include "terrain/alea.h"
#include "terrain/construire.h"
#include "terrain/grille.h"

TEtatGarde::TEtatGarde(int16_t cote)
    : cote_(std::min<int>(std::max<int>(cote, Taille) + 1, kCoteGrille)),
      taille_(Taille), nbIterations_(NbIterations), relief_(Relief), graine_(Graine), graineConstruction_(GraineConstruction), lumiere_(Lumiere),
      interrompu_(Interrompu), finConstruction_(std::move(FinConstruction)),
      construites_(GarderAltitudesConstruites()) {
  FinConstruction = nullptr;
  const size_t n = static_cast<size_t>(cote_);
  altitudes_.resize(n * n);
  surface_.resize(n * n);
  for (size_t r = 0; r < n; ++r) {
    std::memcpy(&altitudes_[r * n], Altitudes[r], n * sizeof(float));
    std::memcpy(&surface_[r * n], Surface[r], n * sizeof(float));
  }
}

TEtatGarde::~TEtatGarde() {
  const size_t n = static_cast<size_t>(cote_);
  for (size_t r = 0; r < n; ++r) {
    std::memcpy(Altitudes[r], &altitudes_[r * n], n * sizeof(float));
    std::memcpy(Surface[r], &surface_[r * n], n * sizeof(float));
  }
  // Surface holds other values than the last pass over it left: whatever a
  // renderer derived from it meanwhile is stale.
  ++GenerationSurface;
  Taille = taille_;
  NbIterations = nbIterations_;
  Relief = relief_;
  Graine = graine_;
  GraineConstruction = graineConstruction_;
  Lumiere = lumiere_;
  Interrompu = interrompu_;
  FinConstruction = std::move(finConstruction_);
  RendreAltitudesConstruites(construites_);
}
