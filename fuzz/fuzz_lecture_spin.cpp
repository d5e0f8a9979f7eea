// Fuzzes the spin edit's reading of its text against a plain reading.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "ui/lecture_spin.h"

namespace {

// Leading blanks, one optional sign, then decimal digits to the end, within
// 32 bits; anything else reads as the field's lower bound.
int32_t NombreReference(const std::string& t, int32_t minValue) {
  size_t i = 0;
  while (i < t.size() && t[i] == ' ') ++i;
  bool negatif = false;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) negatif = t[i++] == '-';
  if (i == t.size()) return minValue;
  int64_t v = 0;
  for (; i < t.size(); ++i) {
    if (t[i] < '0' || t[i] > '9') return minValue;
    v = v * 10 + (t[i] - '0');
    if (v > int64_t{1} << 32) return minValue;
  }
  if (negatif) v = -v;
  if (v < INT32_MIN || v > INT32_MAX) return minValue;
  return static_cast<int32_t>(v);
}

}  // namespace

// The first four bytes give the lower bound, the rest is the text.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  int32_t minValue = 0;
  if (taille >= 4) {
    std::memcpy(&minValue, donnees, 4);
    donnees += 4;
    taille -= 4;
  }
  const std::string texte(reinterpret_cast<const char*>(donnees), taille);
  const int32_t lu = NombreDuTexte(texte, minValue);
  const int32_t attendu = NombreReference(texte, minValue);
  if (lu != attendu) {
    std::fprintf(stderr, "fuzz_lecture_spin: \"%s\" (min %d) read %d, expected %d\n", texte.c_str(), minValue, lu,
                 attendu);
    std::abort();
  }
  return 0;
}
