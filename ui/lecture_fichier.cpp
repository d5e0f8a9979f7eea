// SPDX-License-Identifier: MIT
// The window's reading of our files, through the tool's reader.
#include "ui/lecture_fichier.h"

#include "cli/depuis.h"
#include "cli/options.h"

LigneCommande ParametresDuFichier(const std::string& chemin) {
  LigneCommande l;
  try {
    AppliquerDepuis(chemin, l);
  } catch (const ErreurOption& e) {
    // The tool's message names its option first; the window has none.
    std::string raison = e.what();
    const std::string option = "--depuis : ";
    if (raison.rfind(option, 0) == 0) raison.erase(0, option.size());
    throw EFichierRefuse(raison);
  }
  return l;
}
