// SPDX-License-Identifier: MIT
// One pass over the square in use; the sea flag picks the loop once.
#include "terrain/surface.h"

#include "terrain/grille.h"

void PreparerSurface(bool mer, int16_t niveau) {
  if (Taille < 0) return;
  const int n = Taille;
  ++GenerationSurface;
  if (mer) {
    const float niveauReel = static_cast<float>(niveau);
    // Negated as a whole number, so -32768 gives 32768.
    const float plan = static_cast<float>(-static_cast<int32_t>(niveau));
    for (int r = 0; r <= n; ++r) {
      const float* a = Altitudes[r];
      float* s = Surface[r];
      for (int c = 0; c <= n; ++c) s[c] = niveauReel >= a[c] ? plan : -a[c];
    }
  } else {
    for (int r = 0; r <= n; ++r) {
      const float* a = Altitudes[r];
      float* s = Surface[r];
      for (int c = 0; c <= n; ++c) s[c] = -a[c];
    }
  }
}
