// SPDX-License-Identifier: MIT
// Midpoint displacement on the 2^n grid, one draw per written cell.
#include "terrain/construire.h"

#include "terrain/alea.h"
#include "terrain/erosion_altitudes.h"
#include "terrain/grille.h"

std::function<void()> FinConstruction;
uint32_t GraineConstruction = 0;

float Hasard(float borne1, float borne2) { return Hasard(borne1, borne2, Graine); }

void Niveau(float* grille, std::ptrdiff_t pas, int t, int f, int32_t amplitude, uint32_t& etat) {
  const int h = f / 2;
  const auto cellule = [grille, pas](int r, int c) -> float& { return grille[r * pas + c]; };
  for (int l = h; l <= t - h; l += f) {
    for (int o = 0; o <= t; o += f) {
      Deplacer(cellule(l, o), cellule(l - h, o), cellule(l + h, o), amplitude, etat);
      Deplacer(cellule(o, l), cellule(o, l - h), cellule(o, l + h), amplitude, etat);
    }
    // Only the corners with the smaller and the larger row and column.
    for (int o = h; o <= t - h; o += f) Deplacer(cellule(l, o), cellule(l - h, o - h), cellule(l + h, o + h), amplitude, etat);
  }
}

void Construire(int16_t nbIterations, int16_t numero, int16_t taille) {
  const int16_t t = taille;
  int32_t amplitude = static_cast<int32_t>(t) * Relief;
  Graine = static_cast<uint32_t>(static_cast<int32_t>(numero));

  Altitudes[0][0] = 0;
  Altitudes[0][t] = 0;
  Altitudes[t][0] = 0;
  Altitudes[t][t] = 0;

  for (int16_t d = 1; d <= nbIterations; ++d) {
    const int16_t f = static_cast<int16_t>(t >> (d - 1));
    amplitude /= 2;  // exact: a power of two times Relief
    Niveau(&Altitudes[0][0], kCoteGrille, t, f, amplitude, Graine);
  }
  GraineConstruction = Graine;
  OublierAltitudesConstruites();

  if (FinConstruction) FinConstruction();
}
