// SPDX-License-Identifier: MIT
// --depuis: the parameter chunk of one of our PNG files, read back.
#include "cli/depuis.h"

#include "cli/lecture_png_parametres.h"
#include "cli/options.h"

void AppliquerDepuis(const std::string& chemin, LigneCommande& l) {
  try {
    const LigneCommande lu = LireParametresPng(chemin);
    l.quelvan = lu.quelvan;
    l.vue = lu.vue;
    l.affinage = lu.affinage;
    l.socle = lu.socle;
  } catch (const EErreurLecture& e) {
    throw ErreurOption(std::string("--depuis : ") + e.what());
  }
}
