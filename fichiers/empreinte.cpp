// SPDX-License-Identifier: MIT
// FNV-1a 64 over the heights in use.
#include "fichiers/empreinte.h"

#include <cstdio>


uint64_t EmpreinteHauteurs(const CarreHauteurs& g) {
  uint64_t h = 14695981039346656037ull;
  for (int r = 0; r <= g.taille; ++r)
    for (int c = 0; c <= g.taille; ++c) {
      // Heights are whole numbers far inside 32 bits; the conversion is exact.
      const uint32_t v = static_cast<uint32_t>(static_cast<int32_t>(g(r, c)));
      for (int octet = 0; octet < 4; ++octet) {
        h ^= (v >> (8 * octet)) & 0xFFu;
        h *= 1099511628211ull;
      }
    }
  return h;
}

uint64_t EmpreinteAltitudes() { return EmpreinteHauteurs(CarreAltitudes()); }

std::string TexteEmpreinte(uint64_t empreinte) {
  char texte[17];
  std::snprintf(texte, sizeof texte, "%016llx", static_cast<unsigned long long>(empreinte));
  return texte;
}
