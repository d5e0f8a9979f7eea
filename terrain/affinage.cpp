// SPDX-License-Identifier: MIT
// Refinement: the landscape scaled onto a denser grid, then the finer levels.
#include "terrain/affinage.h"

#include <cstddef>
#include <cstdint>

#include "terrain/construire.h"
#include "terrain/grille.h"

GrilleAffinee Affiner(int niveaux) {
  const int echelle = 1 << niveaux;
  const int t = Taille * echelle;
  const std::size_t cote = static_cast<std::size_t>(t) + 1;
  GrilleAffinee g{t, std::vector<float>(cote * cote)};
  float* const a = g.cellules.data();
  const auto cellule = [a, cote](int r, int c) -> float& { return a[static_cast<std::size_t>(r) * cote + c]; };

  // Exact: a whole number below 2^17 times a power of two up to 8.
  for (int i = 0; i <= Taille; ++i)
    for (int j = 0; j <= Taille; ++j) cellule(echelle * i, echelle * j) = static_cast<float>(echelle) * Altitudes[i][j];

  uint32_t etat = GraineConstruction;
  for (int d = 1; d <= niveaux; ++d) {
    const int f = 1 << (niveaux - d + 1);
    const int h = f / 2;
    const int32_t amplitude = static_cast<int32_t>(Relief) * h;
    for (int l = h; l <= t - h; l += f) {
      for (int o = 0; o <= t; o += f) {
        Deplacer(cellule(l, o), cellule(l - h, o), cellule(l + h, o), amplitude, etat);
        Deplacer(cellule(o, l), cellule(o, l - h), cellule(o, l + h), amplitude, etat);
      }
      for (int o = h; o <= t - h; o += f)
        Deplacer(cellule(l, o), cellule(l - h, o - h), cellule(l + h, o + h), amplitude, etat);
    }
  }
  return g;
}
