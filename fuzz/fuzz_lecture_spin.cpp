// SPDX-License-Identifier: MIT
// Fuzzes the spin edit's reading of its text against a plain reading.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "fuzz/entier_reference.h"
#include "ui/lecture_spin.h"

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
  // Anything but a number within 32 bits reads as the field's lower bound.
  int32_t attendu = minValue;
  if (!EntierReference(texte, true, attendu)) attendu = minValue;
  if (lu != attendu) {
    std::fprintf(stderr, "fuzz_lecture_spin: \"%s\" (min %d) read %d, expected %d\n", texte.c_str(), minValue, lu,
                 attendu);
    std::abort();
  }
  return 0;
}
