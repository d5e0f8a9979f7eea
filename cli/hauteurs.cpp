// Height exports of the headless tool.
#include "cli/hauteurs.h"

#include <cmath>
#include <cstdio>

#include "terrain/grille.h"

// Writes the height grid as text, rounding each value to a whole number and building a full line
// in memory before it goes to the stream.
void EcrireHauteursTexte(std::ostream& sortie) {
  std::string ligne;
  char nombre[16];
  for (int r = 0; r <= Taille; ++r) {
    ligne.clear();
    for (int c = 0; c <= Taille; ++c) {
      if (c) ligne += ' ';
      std::snprintf(nombre, sizeof nombre, "%lld", static_cast<long long>(llrintf(Altitudes[r][c])));
      ligne += nombre;
    }
    ligne += '\n';
    sortie << ligne;
  }
}
