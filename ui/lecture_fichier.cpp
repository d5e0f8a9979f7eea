// SPDX-License-Identifier: MIT
// The window's reading of our files, through the files library's strict reader.
#include "ui/lecture_fichier.h"

#include "fichiers/lecture_png_parametres.h"

TDescription ParametresDuFichier(const std::string& chemin) {
  try {
    // Read on the interface's thread: a pipe or a FIFO, whose writer may be
    // late or stall, would freeze the window; only regular files are read.
    return LireParametresPng(chemin, kFichierOrdinaireSeulement);
  } catch (const EErreurLecture& e) {
    throw EFichierRefuse(e.what());
  }
}
