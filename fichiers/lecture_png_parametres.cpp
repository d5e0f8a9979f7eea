// SPDX-License-Identifier: MIT
// Reading the parameter text of one of our PNG files, strictly.
#include "fichiers/lecture_png_parametres.h"

#include <optional>

#include "fichiers/parametres_fichier.h"
#include "fichiers/raison_systeme.h"

TDescription LireParametresPng(const std::string& chemin, int attenteMs) {
  const std::string nom = SansControle(chemin);
  std::optional<std::string> parametres;
  ParcourirTextesPng(chemin, [&](TexteFichier&& t) {
    if (t.cle != kCleParametres) return;
    if (parametres)
      throw EErreurLecture("impossible de lire " + nom + " : il a plusieurs textes " + kCleParametres);
    parametres = std::move(t.valeur);
  }, attenteMs, [](const std::string& cle) { return cle == kCleParametres; });
  if (!parametres)
    throw EErreurLecture("impossible de lire " + nom + " : il n'a pas de texte " + kCleParametres +
                         " avant ses pixels (ce n'est pas un fichier écrit par quelvan-render)");
  TDescription d;
  std::string raison;
  if (!LireTexteParametres(*parametres, d, &raison))
    throw EErreurLecture("impossible de lire " + nom + " : son texte " + kCleParametres + " est refusé : " + raison);
  return d;
}
