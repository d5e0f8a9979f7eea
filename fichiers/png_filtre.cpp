// SPDX-License-Identifier: MIT
// The row filter of a colour picture, from a sample of its rows.
#include "fichiers/png_filtre.h"

#include <array>
#include <cstddef>

#include "equipe/equipe.h"

namespace {

// Every eighth row: a choice made on an eighth of the picture costs little
// beside the deflate, and pictures do not change character from row to row.
constexpr int kPasEchantillon = 8;

// The sampled rows are counted in this many shares, each on a thread of its
// own where there are threads: a sum of counts, the same whatever the order.
constexpr int kParts = 8;

struct Changements {
  uint64_t aucun = 0, dessus = 0;
};

// Row y's bytes in the file's order (red, green, blue of each pixel),
// unfiltered and less the row above, each against the one before.
void CompterLigne(int largeur, int y, const TColor* couleurs, Changements& c) {
  const TColor* ligne = couleurs + static_cast<size_t>(y) * static_cast<size_t>(largeur);
  const TColor* haut = ligne - largeur;
  uint8_t a0 = static_cast<uint8_t>(ligne[0]), d0 = static_cast<uint8_t>(ligne[0] - haut[0]);
  for (int x = 0; x < largeur; ++x)
    for (int octet = 0; octet < 3; ++octet) {
      const uint8_t a = static_cast<uint8_t>(ligne[x] >> (8 * octet));
      const uint8_t d = static_cast<uint8_t>(a - static_cast<uint8_t>(haut[x] >> (8 * octet)));
      c.aucun += a != a0;
      c.dessus += d != d0;
      a0 = a;
      d0 = d;
    }
}

}  // namespace

TFiltrePng ChoisirFiltre(int largeur, int hauteur, const TColor* couleurs) {
  // Rows 1, 1 + kPasEchantillon, ... below the last.
  const int echantillons = hauteur > 1 ? (hauteur - 2) / kPasEchantillon + 1 : 0;
  std::array<Changements, kParts> parts{};
  // Small pictures on the caller's thread alone: waking the workers would
  // cost more than the count.
  const int fils = static_cast<int64_t>(largeur) * echantillons >= (int64_t{1} << 16) ? kParts : 1;
  Executer(kParts, fils, [&](int p) {
    for (int k = echantillons * p / kParts; k < echantillons * (p + 1) / kParts; ++k)
      CompterLigne(largeur, 1 + k * kPasEchantillon, couleurs, parts[static_cast<size_t>(p)]);
  });
  Changements total;
  for (const Changements& c : parts) {
    total.aucun += c.aucun;
    total.dessus += c.dessus;
  }
  return total.dessus < total.aucun ? TFiltrePng::Dessus : TFiltrePng::Aucun;
}
