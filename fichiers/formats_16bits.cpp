// SPDX-License-Identifier: MIT
// 16-bit height samples and their PGM and raw files.
#include "fichiers/formats_16bits.h"

namespace {

// Heights are whole numbers far inside 32 bits: the conversion is exact.
int32_t Hauteur(const CarreHauteurs& g, int r, int c) { return static_cast<int32_t>(g(r, c)); }

void EcrireOctets(TPuits& f, const std::vector<uint8_t>& octets) { f.Ecrire(octets.data(), octets.size()); }

}  // namespace

// Both bounds start from the first point rather than from 0, so heights of 5 to 9 give 5 and 9,
// not 0 and 9. Loops run to taille inclusive, because a square has taille + 1 points a side.
Echelle EchelleHauteurs(const CarreHauteurs& g) {
  Echelle e{Hauteur(g, 0, 0), Hauteur(g, 0, 0)};
  for (int r = 0; r <= g.taille; ++r)
    for (int c = 0; c <= g.taille; ++c) {
      const int32_t h = Hauteur(g, r, c);
      if (h < e.min) e.min = h;
      if (h > e.max) e.max = h;
    }
  return e;
}

uint16_t Valeur16(int32_t h, Echelle e) {
  // Leaves before the division below, whose divisor would be 0 when all heights are equal.
  if (e.max <= e.min) return 0;
  // Widened before subtracting: a difference of two 32-bit heights can need 33 bits, and the
  // product more still.
  const int64_t numerateur = (static_cast<int64_t>(h) - e.min) * 65535;
  const int64_t denominateur = static_cast<int64_t>(e.max) - e.min;
  int64_t q = numerateur / denominateur;
  const int64_t reste2 = 2 * (numerateur % denominateur);
  // Twice the remainder against the divisor tells below, at or above half without fractions. With
  // heights 0 to 2 and h = 1, 65535 / 2 gives 32767 remainder 1: exactly half and odd, so 32768.
  if (reste2 > denominateur || (reste2 == denominateur && (q & 1))) ++q;
  return static_cast<uint16_t>(q);
}

std::vector<uint16_t> Hauteurs16(const CarreHauteurs& g, Echelle e) {
  const size_t cote = static_cast<size_t>(g.taille) + 1;
  std::vector<uint16_t> v;
  v.reserve(cote * cote);
  // Fewer heights than cells (a refined grid has 64 times the cells for 8
  // times the range): each sample from a table of Valeur16 over min..max.
  const size_t etendue = static_cast<size_t>(static_cast<int64_t>(e.max) - e.min) + 1;
  // Heights of 10 to 14 on a 3 x 3 square take 5 table entries for 9 points. Both branches give
  // the same samples.
  if (etendue < cote * cote) {
    std::vector<uint16_t> table(etendue);
    for (size_t i = 0; i < etendue; ++i) table[i] = Valeur16(static_cast<int32_t>(e.min + static_cast<int64_t>(i)), e);
    // The height less e.min is the index, so e must span every height of g, or the read leaves the
    // table.
    for (int r = 0; r <= g.taille; ++r)
      for (int c = 0; c <= g.taille; ++c) v.push_back(table[static_cast<size_t>(Hauteur(g, r, c) - e.min)]);
    return v;
  }
  for (int r = 0; r <= g.taille; ++r)
    for (int c = 0; c <= g.taille; ++c) v.push_back(Valeur16(Hauteur(g, r, c), e));
  return v;
}

void EcrirePgm(TPuits& f, int cote, const std::vector<uint16_t>& valeurs,
               const std::vector<std::string>& commentaires) {
  f.Ecrire("P5\n");
  for (const std::string& c : commentaires) f.Ecrire("# " + c + "\n");
  f.Ecrire(std::to_string(cote) + " " + std::to_string(cote) + "\n65535\n");
  std::vector<uint8_t> octets;
  octets.reserve(2 * valeurs.size());
  for (const uint16_t v : valeurs) {
    // High byte first: 0x1234 goes out as 12 34. Shifting, rather than copying memory, keeps the
    // order the same on any machine.
    octets.push_back(static_cast<uint8_t>(v >> 8));
    octets.push_back(static_cast<uint8_t>(v & 0xFF));
  }
  EcrireOctets(f, octets);
}

void EcrireR16(TPuits& f, const std::vector<uint16_t>& valeurs) {
  std::vector<uint8_t> octets;
  octets.reserve(2 * valeurs.size());
  for (const uint16_t v : valeurs) {
    // Low byte first, the reverse of the PGM: 0x1234 goes out as 34 12.
    octets.push_back(static_cast<uint8_t>(v & 0xFF));
    octets.push_back(static_cast<uint8_t>(v >> 8));
  }
  EcrireOctets(f, octets);
}
