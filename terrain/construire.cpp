// Midpoint displacement on the 2^n grid, one draw per written cell.
#include "terrain/construire.h"

#include <cmath>

#include "terrain/alea.h"
#include "terrain/grille.h"

std::function<void()> FinConstruction;

float Hasard(float borne1, float borne2) {
  const double u = AleaReel();
  // Exact in double: u has 32 fractional bits and the span is below 2^17;
  // extended keeps it exact too and is what the rest of the arithmetic uses.
  const long double x = static_cast<long double>(borne1) +
                        static_cast<long double>(u) * (static_cast<long double>(borne2) - borne1);
  return static_cast<float>(nearbyintl(x));
}

// The midpoint of two cells, stored in the cell, then displaced.
static inline void Deplacer(float& cellule, float a, float b, int32_t amplitude) {
  cellule = static_cast<float>((static_cast<long double>(a) + b) * 0.5L);
  const long double milieu = cellule;
  cellule = Hasard(static_cast<float>(milieu - amplitude), static_cast<float>(milieu + amplitude));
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
    const int16_t h = static_cast<int16_t>(f / 2);
    amplitude /= 2;  // exact: a power of two times Relief
    for (int16_t l = h; l <= t - h; l = static_cast<int16_t>(l + f)) {
      for (int16_t o = 0; o <= t; o = static_cast<int16_t>(o + f)) {
        Deplacer(Altitudes[l][o], Altitudes[l - h][o], Altitudes[l + h][o], amplitude);
        Deplacer(Altitudes[o][l], Altitudes[o][l - h], Altitudes[o][l + h], amplitude);
      }
      for (int16_t o = h; o <= t - h; o = static_cast<int16_t>(o + f)) {
        // Only the corners with the smaller and the larger row and column.
        Deplacer(Altitudes[l][o], Altitudes[l - h][o - h], Altitudes[l + h][o + h], amplitude);
      }
    }
  }

  if (FinConstruction) FinConstruction();
}
