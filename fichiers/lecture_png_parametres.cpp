// SPDX-License-Identifier: MIT
// Reading the parameter text of one of our PNG files, strictly.
#include "fichiers/lecture_png_parametres.h"

#include <optional>

#include "fichiers/parametres_fichier.h"

// Gathers the single parameter text from a PNG's text chunks, then parses it into a description. A
// second such text, none at all or one the parser refuses ends in source.Echec, so a description
// is returned only after a full parse.
TDescription LireParametresPng(TSourcePng& source, const TInflateur& inflater) {
  std::optional<std::string> parametres;
  ParcourirTextesPng(source, inflater, [&](TexteFichier&& t) {
    if (t.cle != kCleParametres) return;
    if (parametres) source.Echec(std::string("il a plusieurs textes ") + kCleParametres);
    parametres = std::move(t.valeur);
  }, [](const std::string& cle) { return cle == kCleParametres; });
  // Echec never returns, which is what makes the dereference of parametres below valid.
  if (!parametres)
    source.Echec(std::string("il n'a pas de texte ") + kCleParametres +
                 " avant ses pixels (ce n'est pas un fichier écrit par quelvan-render)");
  TDescription d;
  std::string raison;
  if (!LireTexteParametres(*parametres, d, &raison))
    source.Echec(std::string("son texte ") + kCleParametres + " est refusé : " + raison);
  return d;
}
