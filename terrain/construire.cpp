// Midpoint displacement on the 2^n grid, one draw per written cell.
#include "terrain/construire.h"

#include <cmath>

#include "render/exact/arrondi.h"
#include "terrain/alea.h"
#include "terrain/grille.h"

std::function<void()> FinConstruction;
uint32_t GraineConstruction = 0;

float Hasard(float borne1, float borne2) { return Hasard(borne1, borne2, Graine); }

float Hasard(float borne1, float borne2, uint32_t& etat) {
  const double u = AleaReel(etat);
  // Exact in double (so in any wider format): u has 32 fractional bits, the
  // span is a whole number below 2^18 and the bounds are multiples of 0.5
  // below 2^17, so the sum needs at most 50 significant bits. The finer
  // levels of a refined grid keep this: bounds below 2^20, spans below 2^10,
  // so a multiple of 2^-32 below 2^20, at most 52 bits.
  const double x = static_cast<double>(borne1) + u * (static_cast<double>(borne2) - borne1);
  return static_cast<float>(ArrondiPair(x));
}

// Every value is a multiple of 0.5 below 2^17 (below 2^20 on a refined
// grid): sums and halves are exact in single.
void Deplacer(float& cellule, float a, float b, int32_t amplitude, uint32_t& etat) {
  const float milieu = (a + b) * 0.5f;
  cellule = milieu;
  cellule = Hasard(milieu - static_cast<float>(amplitude), milieu + static_cast<float>(amplitude), etat);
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
        Deplacer(Altitudes[l][o], Altitudes[l - h][o], Altitudes[l + h][o], amplitude, Graine);
        Deplacer(Altitudes[o][l], Altitudes[o][l - h], Altitudes[o][l + h], amplitude, Graine);
      }
      for (int16_t o = h; o <= t - h; o = static_cast<int16_t>(o + f)) {
        // Only the corners with the smaller and the larger row and column.
        Deplacer(Altitudes[l][o], Altitudes[l - h][o - h], Altitudes[l + h][o + h], amplitude, Graine);
      }
    }
  }
  GraineConstruction = Graine;

  if (FinConstruction) FinConstruction();
}
