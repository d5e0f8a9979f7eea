// SPDX-License-Identifier: MIT
// The window's reading of our files, through the files library's strict reader.
#include "ui/lecture_fichier.h"

#include "fichiers/lecture_png_parametres.h"

TDescription ParametresDuFichier(const std::string& chemin) {
  try {
    return LireParametresPng(chemin);
  } catch (const EErreurLecture& e) {
    throw EFichierRefuse(e.what());
  }
}
