// SPDX-License-Identifier: MIT
// Runs of a byte or a pixel found a word at a time, coded in dynamic Huffman blocks.
#include "fichiers/deflate_rapide.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cstring>

#include "fichiers/huffman_deflate.h"

namespace {

constexpr std::size_t kSymbolesBloc = std::size_t{1} << 16;
constexpr int kLongueurMin = 3, kLongueurMax = 258;
constexpr uint32_t kCorrespondance = uint32_t{1} << 31;

// Deflate's length codes: for each length 3 .. 258, its code (257 ..
// 285), extra bits and their value.
struct CodeLongueur {
  uint16_t code;
  uint8_t extra;
  uint8_t valeur;
};
constexpr std::array<CodeLongueur, kLongueurMax + 1> TableLongueurs() {
  constexpr int base[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                            31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
  constexpr int extra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
  std::array<CodeLongueur, kLongueurMax + 1> t{};
  for (int c = 0; c < 29; ++c) {
    const int fin = c == 28 ? 259 : base[c + 1];
    for (int l = base[c]; l < fin && l <= kLongueurMax; ++l)
      t[l] = {static_cast<uint16_t>(257 + c), static_cast<uint8_t>(extra[c]), static_cast<uint8_t>(l - base[c])};
  }
  return t;
}
constexpr std::array<CodeLongueur, kLongueurMax + 1> kLongueurs = TableLongueurs();

// The order in which a dynamic block gives the code lengths' own lengths.
constexpr int kOrdreLongueurs[19] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};

uint64_t Mot(const uint8_t* p) {
  uint64_t v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

// How many of the bytes p[0 .. max) repeat those `distance` before them.
int Repetition(const uint8_t* p, int distance, int max) {
  int k = 0;
  while (k + 8 <= max) {
    const uint64_t x = Mot(p + k) ^ Mot(p + k - distance);
    if (x) {
      if constexpr (std::endian::native == std::endian::little)
        return k + std::countr_zero(x) / 8;
      else
        return k + std::countl_zero(x) / 8;
    }
    k += 8;
  }
  while (k < max && p[k] == p[k - distance]) ++k;
  return k;
}

}  // namespace

TDeflateRapide::TDeflateRapide(std::vector<TMorceau>& sortie, int pas) : sortie_(sortie), pas_(pas) {
  assert(pas >= 1 && pas <= 4);
  symboles_.reserve(kSymbolesBloc);
}

void TDeflateRapide::Ajouter(const uint8_t* octets, std::size_t n) {
  if (n == 0) return;
  Preparer(octets, n);
  Coder(false);
}

// The bytes kept from the calls before (the last ones coded, then those
// not yet coded), then the call's: a match may look back across the join,
// and a run at the end of a call goes on into the next.
void TDeflateRapide::Preparer(const uint8_t* octets, std::size_t n) {
  const std::size_t gardes = static_cast<std::size_t>(nPasse_ + nAttente_);
  travail_.resize(gardes + n);
  if (gardes) std::memcpy(travail_.data(), garde_, gardes);
  if (n) std::memcpy(travail_.data() + gardes, octets, n);
}

void TDeflateRapide::Coder(bool tout) {
  const uint8_t* const b = travail_.data();
  const std::size_t fin = travail_.size();
  std::size_t i = static_cast<std::size_t>(nPasse_);
  while (i < fin) {
    const int max = static_cast<int>(std::min<std::size_t>(kLongueurMax, fin - i));
    int longueur = 0, distance = 0;
    if (max >= kLongueurMin) {
      // A match is looked for only where its first three bytes repeat.
      if (i >= 1 && b[i] == b[i - 1] && b[i + 1] == b[i] && b[i + 2] == b[i]) {
        longueur = Repetition(b + i, 1, max);
        distance = 1;
      }
      const std::size_t p = static_cast<std::size_t>(pas_);
      if (p > 1 && i >= p && longueur < max && b[i] == b[i - p] && b[i + 1] == b[i + 1 - p] && b[i + 2] == b[i + 2 - p]) {
        const int l = Repetition(b + i, pas_, max);
        if (l > longueur) {
          longueur = l;
          distance = pas_;
        }
      }
    }
    // What the data so far cuts short waits for the next call.
    if (!tout && max < kLongueurMax && (max < kLongueurMin || longueur == max)) break;
    if (longueur >= kLongueurMin) {
      Correspondance(longueur, distance);
      i += static_cast<std::size_t>(longueur);
    } else {
      Litteral(b[i]);
      ++i;
    }
  }
  const std::size_t passe = std::min<std::size_t>(4, i);
  if (passe + (fin - i)) std::memcpy(garde_, b + i - passe, passe + (fin - i));
  nPasse_ = static_cast<int>(passe);
  nAttente_ = static_cast<int>(fin - i);
}

void TDeflateRapide::Litteral(uint8_t octet) {
  symboles_.push_back(octet);
  ++frequencesLitteraux_[octet];
  if (symboles_.size() == kSymbolesBloc) Bloc(false);
}

void TDeflateRapide::Correspondance(int longueur, int distance) {
  symboles_.push_back(kCorrespondance | static_cast<uint32_t>(longueur) | static_cast<uint32_t>(distance) << 9);
  ++frequencesLitteraux_[kLongueurs[static_cast<std::size_t>(longueur)].code];
  ++frequencesDistances_[distance - 1];  // distances 1 to 4: codes 0 to 3, no extra bits
  if (symboles_.size() == kSymbolesBloc) Bloc(false);
}

// The written part of this stream's last piece is kept, and a new piece
// begun (the pieces before this stream's first are another's).
void TDeflateRapide::Morceau() {
  if (ecrire_) sortie_.back().taille = kTailleMorceau - reste_;
  sortie_.emplace_back();
  ecrire_ = sortie_.back().octets.get();
  reste_ = kTailleMorceau;
}

// The whole bytes of the bits held, lowest first.
void TDeflateRapide::Octets() {
  while (nBits_ >= 8) {
    if (reste_ == 0) Morceau();
    *ecrire_++ = static_cast<uint8_t>(bits_);
    --reste_;
    bits_ >>= 8;
    nBits_ -= 8;
  }
  if (ecrire_) sortie_.back().taille = kTailleMorceau - reste_;
}

void TDeflateRapide::Bloc(bool finale) {
  ++frequencesLitteraux_[256];
  std::array<uint8_t, 286 + 30> longueurs{};
  uint8_t* const litteraux = longueurs.data();
  uint8_t* const distances = longueurs.data() + 286;
  LongueursHuffman(frequencesLitteraux_, 286, 15, litteraux);
  LongueursHuffman(frequencesDistances_, 30, 15, distances);
  int hlit = 286, hdist = 30;
  while (hlit > 257 && !litteraux[hlit - 1]) --hlit;
  while (hdist > 1 && !distances[hdist - 1]) --hdist;

  // The lengths of both codes one after the other, in runs: 16 repeats the
  // length before 3 to 6 times, 17 and 18 give 3 to 10 and 11 to 138 zeros.
  std::array<uint8_t, 286 + 30> suite{};
  std::copy(litteraux, litteraux + hlit, suite.begin());
  std::copy(distances, distances + hdist, suite.begin() + hlit);
  const int total = hlit + hdist;
  struct Code {
    uint8_t symbole, extra;
  };
  std::array<Code, 286 + 30> codes{};
  int nCodes = 0;
  uint32_t frequencesCodes[19] = {};
  for (int k = 0; k < total;) {
    const uint8_t l = suite[k];
    int r = 1;
    while (k + r < total && suite[k + r] == l) ++r;
    int reste = r;
    if (l == 0) {
      while (reste >= 3) {
        const int m = std::min(reste, 138);
        codes[nCodes++] = m >= 11 ? Code{18, static_cast<uint8_t>(m - 11)} : Code{17, static_cast<uint8_t>(m - 3)};
        reste -= m;
      }
    } else {
      codes[nCodes++] = {l, 0};
      --reste;
      while (reste >= 3) {
        const int m = std::min(reste, 6);
        codes[nCodes++] = {16, static_cast<uint8_t>(m - 3)};
        reste -= m;
      }
    }
    for (; reste > 0; --reste) codes[nCodes++] = {l, 0};
    k += r;
  }
  for (int c = 0; c < nCodes; ++c) ++frequencesCodes[codes[c].symbole];
  uint8_t longueursCodes[19];
  LongueursHuffman(frequencesCodes, 19, 7, longueursCodes);
  uint16_t huffmanCodes[19];
  CodesHuffman(longueursCodes, 19, huffmanCodes);
  int hclen = 19;
  while (hclen > 4 && !longueursCodes[kOrdreLongueurs[hclen - 1]]) --hclen;

  // The header: last block or not, dynamic codes, then the codes' lengths.
  Bits(finale ? 1 : 0, 1);
  Bits(2, 2);
  Bits(static_cast<uint32_t>(hlit - 257), 5);
  Bits(static_cast<uint32_t>(hdist - 1), 5);
  Bits(static_cast<uint32_t>(hclen - 4), 4);
  for (int k = 0; k < hclen; ++k) Bits(longueursCodes[kOrdreLongueurs[k]], 3);
  constexpr int kExtraCodes[3] = {2, 3, 7};
  for (int c = 0; c < nCodes; ++c) {
    const Code x = codes[c];
    Bits(huffmanCodes[x.symbole], longueursCodes[x.symbole]);
    if (x.symbole >= 16) Bits(x.extra, kExtraCodes[x.symbole - 16]);
  }

  std::array<uint16_t, 286> codesLitteraux{};
  std::array<uint16_t, 30> codesDistances{};
  CodesHuffman(litteraux, 286, codesLitteraux.data());
  CodesHuffman(distances, 30, codesDistances.data());
  for (const uint32_t s : symboles_) {
    if (s & kCorrespondance) {
      const CodeLongueur& l = kLongueurs[s & 0x1FF];
      const uint32_t d = ((s >> 9) & 0x7) - 1;
      Bits(codesLitteraux[l.code], litteraux[l.code]);
      Bits(l.valeur, l.extra);
      Bits(codesDistances[d], distances[d]);
    } else {
      Bits(codesLitteraux[s], litteraux[s]);
    }
  }
  Bits(codesLitteraux[256], litteraux[256]);

  symboles_.clear();
  std::fill(std::begin(frequencesLitteraux_), std::end(frequencesLitteraux_), 0u);
  std::fill(std::begin(frequencesDistances_), std::end(frequencesDistances_), 0u);
}

void TDeflateRapide::Terminer(bool finale) {
  Preparer(nullptr, 0);
  Coder(true);
  Bloc(finale);
  if (!finale) {
    // An empty stored block: its header, the bits up to the byte, and its
    // length 0 with its complement.
    Bits(0, 3);
  }
  Octets();
  if (nBits_ > 0) Bits(0, 8 - nBits_);
  if (!finale) {
    Bits(0x0000, 16);
    Bits(0xFFFF, 16);
  }
  Octets();
  nPasse_ = 0;
}
