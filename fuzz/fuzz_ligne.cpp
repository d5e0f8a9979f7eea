// SPDX-License-Identifier: MIT
// Fuzzes the headless tool's command line: one argument per line of input.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "cli/ligne.h"
#include "cli/options.h"
#include "fuzz/entier_reference.h"

namespace {

// A name of at least one character before ".png", the ending in any case
// (t.PNG is a PNG file to the tool, as to the window).
bool FinPng(const std::string& nom) {
  if (nom.size() < 5) return false;
  std::string fin = nom.substr(nom.size() - 4);
  for (char& c : fin) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return fin == ".png";
}

void Exiger(bool condition, const char* quoi) {
  if (!condition) {
    std::fprintf(stderr, "fuzz_ligne: %s\n", quoi);
    std::abort();
  }
}

void Entre(int32_t v, int32_t min, int32_t max, const char* quoi) { Exiger(min <= v && v <= max, quoi); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  std::vector<std::string> arguments(1);
  for (size_t i = 0; i < taille; ++i) {
    if (donnees[i] == '\n') arguments.emplace_back();
    else arguments.back().push_back(static_cast<char>(donnees[i]));
  }
  if (taille == 0) arguments.clear();

  // "--numero" and one value: accepted exactly when the plain reading accepts it.
  if (arguments.size() == 2 && arguments[0] == "--numero") {
    int32_t attendu = 0;
    const bool valide = EntierReference(arguments[1], false, attendu);
    try {
      const int32_t lu = LireLigne(arguments).quelvan.numero;
      Exiger(valide && lu == attendu, "--numero accepted wrongly");
    } catch (const EErreurOption&) {
      Exiger(!valide, "--numero refused wrongly");
    }
  }

  TLigneCommande l;
  try {
    l = LireLigne(arguments);
  } catch (const EErreurOption& e) {
    Exiger(e.what()[0] != '\0', "empty message");
    return 0;
  }
  // Anything else than EErreurOption escaping ends the run as a crash.
  Entre(l.quelvan.iter, 1, 9, "iterations out of bounds");
  Entre(l.quelvan.altitude, 10, 1000, "altitude out of bounds");
  Entre(l.vue.azimut, -360, 360, "azimut out of bounds");
  Entre(l.vue.elevation, 0, 90, "elevation out of bounds");
  Entre(l.vue.lazimut, -360, 360, "lumiere-azimut out of bounds");
  Entre(l.vue.lelevation, 0, 90, "lumiere-elevation out of bounds");
  Entre(l.vue.regularite, 1, l.quelvan.iter, "regularite out of 1..iterations");
  Entre(l.vue.largeur, 1, 8192, "width out of bounds");
  Entre(l.vue.hauteur, 1, 8192, "height out of bounds");
  Entre(static_cast<int32_t>(l.vue.dessin), 0, 3, "drawing mode out of the enumeration");
  Exiger(l.image.empty() || FinPng(l.image), "image name without .png");

  // The same arguments read the same way twice.
  const TLigneCommande m = LireLigne(arguments);
  Exiger(m.quelvan.numero == l.quelvan.numero && m.vue.niveauMer == l.vue.niveauMer &&
             m.vue.grossissement == l.vue.grossissement && m.hauteurs == l.hauteurs,
         "second reading differs");
  return 0;
}
