// quelvan-render: builds a landscape from the command line and writes its
// heights or its picture, exactly as the program would show it.
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "cli/ecriture.h"
#include "cli/empreinte.h"
#include "cli/hauteurs.h"
#include "cli/image.h"
#include "cli/ligne.h"
#include "cli/options.h"
#include "cli/parametres_fichier.h"
#include "render/exact/erreur.h"
#include "terrain/parametres.h"

namespace {

int Executer(const LigneCommande& l) {
  if (l.aide) {
    std::cout << AideLigne();
    return 0;
  }
  if (l.version) {
    std::cout << "quelvan-render " QUELVAN_VERSION "\n";
    return 0;
  }
  if (l.hauteurs.empty() && l.image.empty() && !l.empreinte) {
    std::cerr << "quelvan-render : rien à faire (--hauteurs, --image ou --empreinte ; --help pour l'aide)\n";
    return 2;
  }
  CommandeConstruction(l.quelvan);
  std::vector<TexteFichier> textesImage;
  {
    // The refined grid, when asked for, lives for the exports only.
    const HauteursExport h(l.affinage);
    if (l.hauteurs == "-") {
      EcrireHauteursTexte(stdout, h.Carre());
      if (std::fflush(stdout) != 0) {
        std::cerr << "quelvan-render : impossible d'écrire les altitudes sur la sortie standard\n";
        return 1;
      }
    } else if (!l.hauteurs.empty()) {
      EcrireHauteurs(l, h.Carre());
    }
    if (l.empreinte) std::cout << TexteEmpreinte(EmpreinteHauteurs(h.Carre())) << std::endl;
    if (!l.image.empty()) textesImage = TextesImage(l, h.Carre());
  }
  if (!l.image.empty()) return EcrireImage(l, textesImage);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  LigneCommande ligne;
  try {
    ligne = LireLigne(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const ErreurOption& e) {
    std::cerr << "quelvan-render : " << e.what() << "\n";
    return 2;
  }
  try {
    return Executer(ligne);
  } catch (const EErreur& e) {
    std::cerr << e.what() << "\n";
    return 1;
  } catch (const EErreurEcriture& e) {
    std::cerr << "quelvan-render : " << e.what() << "\n";
    return 1;
  }
}
