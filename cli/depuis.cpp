// --depuis: the parameter chunk of one of our PNG files, read back.
#include "cli/depuis.h"

#include "cli/options.h"
#include "cli/parametres_fichier.h"
#include "cli/png.h"

void AppliquerDepuis(const std::string& chemin, LigneCommande& l) {
  std::vector<TexteFichier> textes;
  try {
    textes = LireTextesPng(chemin);
  } catch (const EErreurLecture& e) {
    throw ErreurOption(std::string("--depuis : ") + e.what());
  }
  const TexteFichier* trouve = nullptr;
  for (const TexteFichier& t : textes)
    if (t.cle == CleParametres) {
      if (trouve) throw ErreurOption("--depuis : " + chemin + " a plusieurs textes " + CleParametres);
      trouve = &t;
    }
  if (!trouve)
    throw ErreurOption("--depuis : " + chemin + " n'a pas de texte " + CleParametres +
                       " (ce n'est pas un fichier écrit par quelvan-render)");
  if (!LireTexteParametres(trouve->valeur, l))
    throw ErreurOption("--depuis : le texte " + std::string(CleParametres) + " de " + chemin + " est mal formé");
}
