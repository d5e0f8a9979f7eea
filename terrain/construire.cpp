// Midpoint displacement on the 2^n grid, one draw per written cell.
#include "terrain/construire.h"

#include <cmath>

#include "render/exact/arrondi.h"
#include "terrain/alea.h"
#include "terrain/grille.h"

std::function<void()> FinConstruction;

float Hasard(float borne1, float borne2) {
  const double u = AleaReel();
  // Exact in double (so in any wider format): u has 32 fractional bits, the
  // span is a whole number below 2^18 and the bounds are multiples of 0.5
  // below 2^17, so the sum needs at most 50 significant bits.
  const double x = static_cast<double>(borne1) + u * (static_cast<double>(borne2) - borne1);
  return static_cast<float>(ArrondiPair(x));
}

// The midpoint of two cells, stored in the cell, then displaced. Every value
// is a multiple of 0.5 below 2^17: sums and halves are exact in single.
static inline void Deplacer(float& cellule, float a, float b, int32_t amplitude) {
  const float milieu = (a + b) * 0.5f;
  cellule = milieu;
  cellule = Hasard(milieu - static_cast<float>(amplitude), milieu + static_cast<float>(amplitude));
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
