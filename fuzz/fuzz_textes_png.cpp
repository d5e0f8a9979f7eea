// SPDX-License-Identifier: MIT
// Fuzzes the chunk reader behind --depuis with whole files.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fichiers/lecture_png_parametres.h"
#include "fichiers/parametres_fichier.h"

namespace {

void Exiger(bool condition, const char* quoi) {
  if (!condition) {
    std::fprintf(stderr, "fuzz_textes_png: %s\n", quoi);
    std::abort();
  }
}

}  // namespace

// Any bytes either give parameters the tool would write again unchanged, or
// one French refusal; never another exception, and no text beyond the bound.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  static const int fd = memfd_create("fuzz_textes_png", 0);
  Exiger(fd >= 0, "memfd_create");
  Exiger(ftruncate(fd, 0) == 0 && pwrite(fd, donnees, taille, 0) == static_cast<ssize_t>(taille), "pwrite");
  const std::string chemin = "/proc/self/fd/" + std::to_string(fd);
  try {
    ParcourirTextesPng(chemin, [](TexteFichier&& t) {
      Exiger(!t.cle.empty() && t.cle.size() <= 79 && t.valeur.size() <= kTexteMaxPng, "text beyond its bounds");
    });
    const TDescription l = LireParametresPng(chemin);
    std::string ecrit = TexteParametres(l);
    TDescription relu;
    Exiger(LireTexteParametres(ecrit, relu) && TexteParametres(relu) == ecrit, "parameters that do not read back");
  } catch (const EErreurLecture& e) {
    Exiger(std::string(e.what()).rfind("impossible de lire " + chemin + " : ", 0) == 0, "message without the file");
  }
  return 0;
}
