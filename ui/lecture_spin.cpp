// SPDX-License-Identifier: MIT
// How a spin edit reads its text and keeps its value within its bounds.
#include "ui/lecture_spin.h"

#include <limits>

int32_t NombreDuTexte(const std::string& texte, int32_t minValue) {
  std::size_t i = 0;
  while (i < texte.size() && texte[i] == ' ') ++i;
  bool negatif = false;
  if (i < texte.size() && (texte[i] == '+' || texte[i] == '-')) {
    negatif = texte[i] == '-';
    ++i;
  }
  if (i == texte.size()) return minValue;
  // 2^31 is the largest magnitude either sign can need; stopping beyond it
  // keeps the accumulator far from its own overflow on long digit runs.
  constexpr int64_t limite = int64_t{1} << 31;
  int64_t magnitude = 0;
  for (; i < texte.size(); ++i) {
    const char c = texte[i];
    if (c < '0' || c > '9') return minValue;
    magnitude = magnitude * 10 + (c - '0');
    if (magnitude > limite) return minValue;
  }
  const int64_t n = negatif ? -magnitude : magnitude;
  if (n > std::numeric_limits<int32_t>::max()) return minValue;
  return static_cast<int32_t>(n);
}

int32_t BornerSpin(int32_t v, int32_t minValue, int32_t maxValue) {
  if (minValue == 0 && maxValue == 0) return v;
  if (v > maxValue) v = maxValue;
  if (v < minValue) v = minValue;
  return v;
}

int32_t AjouterSature(int32_t v, int64_t pas) {
  const int64_t somme = int64_t{v} + pas;
  if (somme > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (somme < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(somme);
}
