// SPDX-License-Identifier: MIT
// A plain reading of a 32-bit whole number that the fuzz targets compare with.
#pragma once

#include <cstdint>
#include <string>

// Optional leading spaces (when allowed), one optional sign, then decimal
// digits to the end, within 32 bits. False for anything else.
inline bool EntierReference(const std::string& t, bool blancsEnTete, int32_t& valeur) {
  size_t i = 0;
  while (blancsEnTete && i < t.size() && t[i] == ' ') ++i;
  bool negatif = false;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) negatif = t[i++] == '-';
  if (i == t.size()) return false;
  int64_t v = 0;
  for (; i < t.size(); ++i) {
    if (t[i] < '0' || t[i] > '9') return false;
    v = v * 10 + (t[i] - '0');
    if (v > int64_t{1} << 32) return false;
  }
  if (negatif) v = -v;
  if (v < INT32_MIN || v > INT32_MAX) return false;
  valeur = static_cast<int32_t>(v);
  return true;
}
