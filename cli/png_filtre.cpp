// SPDX-License-Identifier: MIT
// The row filter of a colour picture, from a sample of its rows.
#include "cli/png_filtre.h"

#include <cstddef>

namespace {

// Every eighth row: a choice made on an eighth of the picture costs little
// beside the deflate, and pictures do not change character from row to row.
constexpr int kPasEchantillon = 8;

}  // namespace

TFiltrePng ChoisirFiltre(int largeur, int hauteur, const TColor* couleurs) {
  uint64_t aucun = 0, dessus = 0;
  for (int y = 1; y < hauteur; y += kPasEchantillon) {
    const TColor* ligne = couleurs + static_cast<size_t>(y) * static_cast<size_t>(largeur);
    const TColor* haut = ligne - largeur;
    // The row's bytes in the file's order (red, green, blue of each pixel),
    // unfiltered (a) and less the row above (d), each against the one before.
    uint8_t a0 = static_cast<uint8_t>(ligne[0]), d0 = static_cast<uint8_t>(ligne[0] - haut[0]);
    for (int x = 0; x < largeur; ++x)
      for (int octet = 0; octet < 3; ++octet) {
        const uint8_t a = static_cast<uint8_t>(ligne[x] >> (8 * octet));
        const uint8_t d = static_cast<uint8_t>(a - static_cast<uint8_t>(haut[x] >> (8 * octet)));
        aucun += a != a0;
        dessus += d != d0;
        a0 = a;
        d0 = d;
      }
  }
  return dessus < aucun ? TFiltrePng::Dessus : TFiltrePng::Aucun;
}
