// SPDX-License-Identifier: MIT
// Huffman code lengths by the two-queue method, and canonical codes.
#include "fichiers/huffman_deflate.h"

#include <algorithm>
#include <array>
#include <cassert>

namespace {

constexpr int kSymbolesMax = 286;

// Depths of the Huffman tree of the m leaves whose frequencies are given in
// increasing order; false if one is deeper than maxBits.
bool Profondeurs(const uint64_t* frequences, int m, int maxBits, uint8_t* profondeur) {
  // Leaves 0 .. m-1, inner nodes m .. 2m-2, made in increasing weight: the
  // two lightest of the leaves left and the nodes made, the leaves first on
  // a tie.
  std::array<uint64_t, 2 * kSymbolesMax> poids{};
  std::array<int, 2 * kSymbolesMax> parent{};
  std::copy(frequences, frequences + m, poids.begin());
  int feuille = 0, noeud = m;
  for (int nouveau = m; nouveau < 2 * m - 1; ++nouveau) {
    int choisis[2];
    for (int& c : choisis) c = feuille < m && (noeud >= nouveau || poids[feuille] <= poids[noeud]) ? feuille++ : noeud++;
    poids[nouveau] = poids[choisis[0]] + poids[choisis[1]];
    parent[choisis[0]] = parent[choisis[1]] = nouveau;
  }
  std::array<uint8_t, 2 * kSymbolesMax> d{};
  for (int k = 2 * m - 3; k >= 0; --k) d[k] = static_cast<uint8_t>(d[parent[k]] + 1);
  bool ok = true;
  for (int k = 0; k < m; ++k) {
    profondeur[k] = d[k];
    ok = ok && d[k] <= maxBits;
  }
  return ok;
}

}  // namespace

void LongueursHuffman(const uint32_t* frequences, int n, int maxBits, uint8_t* longueurs) {
  assert(n >= 2 && n <= kSymbolesMax);
  std::array<int, kSymbolesMax> vus{};
  int m = 0;
  for (int s = 0; s < n; ++s)
    if (frequences[s]) vus[m++] = s;
  // Two symbols at least: the first ones not seen are given a weight of 1.
  for (int s = 0; m < 2; ++s)
    if (!frequences[s]) vus[m++] = s;
  std::array<uint64_t, kSymbolesMax> f{};
  for (int k = 0; k < m; ++k) f[vus[k]] = std::max<uint64_t>(frequences[vus[k]], 1);
  std::stable_sort(vus.begin(), vus.begin() + m, [&f](int a, int b) { return f[a] < f[b]; });
  std::array<uint64_t, kSymbolesMax> tries{};
  std::array<uint8_t, kSymbolesMax> profondeur{};
  for (;;) {
    for (int k = 0; k < m; ++k) tries[k] = f[vus[k]];
    if (Profondeurs(tries.data(), m, maxBits, profondeur.data())) break;
    // Halving keeps the order (ties may appear, and keep it), and ends with
    // every weight 1: a balanced tree, 9 levels for 286 symbols.
    for (int k = 0; k < m; ++k) f[vus[k]] = std::max<uint64_t>(f[vus[k]] / 2, 1);
  }
  std::fill(longueurs, longueurs + n, uint8_t{0});
  for (int k = 0; k < m; ++k) longueurs[vus[k]] = profondeur[k];
}

void CodesHuffman(const uint8_t* longueurs, int n, uint16_t* codes) {
  std::array<int, 16> combien{};
  for (int s = 0; s < n; ++s) ++combien[longueurs[s]];
  combien[0] = 0;
  std::array<uint32_t, 16> suivant{};
  uint32_t code = 0;
  for (int l = 1; l < 16; ++l) {
    code = (code + static_cast<uint32_t>(combien[l - 1])) << 1;
    suivant[l] = code;
  }
  for (int s = 0; s < n; ++s) {
    const int l = longueurs[s];
    if (!l) {
      codes[s] = 0;
      continue;
    }
    const uint32_t c = suivant[l]++;
    uint32_t inverse = 0;
    for (int b = 0; b < l; ++b) inverse |= ((c >> b) & 1u) << (l - 1 - b);
    codes[s] = static_cast<uint16_t>(inverse);
  }
}
