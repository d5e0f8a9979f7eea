// SPDX-License-Identifier: MIT
// --depuis: the parameter chunk of one of our PNG files, read back.
#include "cli/depuis.h"

#include "cli/options.h"
#include "fichiers/lecture_png_parametres.h"

void AppliquerDepuis(const std::string& chemin, TLigneCommande& l) {
  try {
    static_cast<TDescription&>(l) = LireParametresPng(chemin);
  } catch (const EErreurLecture& e) {
    throw EErreurOption(std::string("--depuis : ") + e.what());
  }
}
