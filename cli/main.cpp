// SPDX-License-Identifier: MIT
// quelvan-render: builds a landscape from the command line and writes its
// heights or its picture, exactly as the program would show it.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "cli/image.h"
#include "cli/ligne.h"
#include "cli/options.h"
#include "cli/progression.h"
#include "fichiers/cartes_texture.h"
#include "fichiers/ecriture.h"
#include "fichiers/empreinte.h"
#include "fichiers/hauteurs.h"
#include "fichiers/messages.h"
#include "fichiers/nettoyage_signaux.h"
#include "fichiers/parametres_fichier.h"
#include "fichiers/raison_systeme.h"
#include "fichiers/tour.h"
#include "render/exact/erreur.h"
#include "terrain/alea.h"
#include "terrain/erosion_altitudes.h"
#include "terrain/parametres.h"

namespace {

// Standard output goes through stdio alone, checked at once: a full disk, a
// closed descriptor or a vanished reader fails the command.
void Afficher(const std::string& texte) {
  errno = 0;
  if (std::fputs(texte.c_str(), stdout) < 0 || std::fflush(stdout) != 0)
    throw EErreurEcriture("impossible d'écrire sur la sortie standard : " + RaisonSysteme(errno ? errno : EIO));
}

// A standard descriptor the tool was started without is given /dev/null
// opened read-only: no file the tool opens later takes its number, and
// writes to it still fail as they would have.
void ReserverDescripteurs() {
  for (int fd = 0; fd <= 2; ++fd)
    if (fcntl(fd, F_GETFD) < 0 && errno == EBADF) {
      const int nouveau = open("/dev/null", O_RDONLY);
      if (nouveau >= 0 && nouveau != fd) {
        dup2(nouveau, fd);
        close(nouveau);
      }
    }
}

int Executer(TLigneCommande l) {
  if (l.aide) {
    Afficher(AideLigne());
    return 0;
  }
  if (l.version) {
    Afficher("quelvan-render " QUELVAN_VERSION "\n");
    return 0;
  }
  if (l.hauteurs.empty() && l.image.empty() && !l.empreinte && l.couleurs.empty() && l.normales.empty() &&
      l.masques.empty()) {
    std::cerr << Message("quelvan-render : rien à faire (--hauteurs, --image, --empreinte, --couleurs, --normales ou "
                         "--masques ; --help pour l'aide)")
              << "\n";
    return 2;
  }
  CommandeConstruction(l.quelvan);
  // The pass starts from the state asked for; a picture always records the
  // state its pass started from, so that --depuis redraws its sea exactly.
  if (l.vue.graine) Graine = *l.vue.graine;
  // The landscape itself is eroded for its picture and for exports at its
  // own size; a refinement starts from the heights as built and is eroded
  // on its own grid.
  const bool terminal = isatty(STDERR_FILENO) == 1;
  if (l.affinage == 0 || !l.image.empty())
    EroderAltitudes(l.erosion, ExecuteurEquipe(), ProgressionTerminal("érosion", l.erosion.pas, terminal));
  std::vector<TexteFichier> textesImage;
  {
    // The refined grid, when asked for, lives for the exports only.
    const HauteursExport h(l.affinage, l.erosion,
                           ProgressionTerminal("érosion des altitudes affinées", l.affinage ? l.erosion.pas : 0, terminal));
    if (l.hauteurs == "-") {
      errno = 0;
      PuitsFlux sortie(stdout);
      EcrireHauteursTexte(sortie, h.Carre());
      if (std::ferror(stdout) || std::fflush(stdout) != 0)
        throw EErreurEcriture("impossible d'écrire les altitudes sur la sortie standard : " +
                              RaisonSysteme(errno ? errno : EIO));
    } else if (!l.hauteurs.empty()) {
      EcrireHauteurs(l.hauteurs, l, h.Carre());
    }
    EcrireCartesTexture(l, h.Carre(), {l.couleurs, l.normales, l.masques});
    if (l.empreinte) Afficher(TexteEmpreinte(EmpreinteHauteurs(h.Carre())) + "\n");
    if (!l.image.empty()) {
      l.vue.graine = Graine;
      textesImage = TextesImage(l, h.Carre());
    }
  }
  if (!l.image.empty() && l.tour) {
    EcrireTour(l, l.image, l.tour, textesImage);
    return 0;
  }
  if (!l.image.empty()) return EcrireImage(l, textesImage);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  ReserverDescripteurs();
  InstallerNettoyageSignaux();
  std::ios::sync_with_stdio(false);
  TLigneCommande ligne;
  try {
    ligne = LireLigne(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const EErreurOption& e) {
    std::cerr << Message(std::string("quelvan-render : ") + e.what()) << "\n";
    return 2;
  } catch (const std::bad_alloc&) {
    std::cerr << Message("quelvan-render : mémoire insuffisante pour lire les options") << "\n";
    return 2;
  }
  try {
    return Executer(ligne);
  } catch (const EErreur& e) {
    std::cerr << Message(e.what()) << "\n";
    return 1;
  } catch (const EErreurEcriture& e) {
    std::cerr << Message(std::string("quelvan-render : ") + e.what()) << "\n";
    return 1;
  } catch (const std::bad_alloc&) {
    std::cerr << Message("quelvan-render : mémoire insuffisante") << "\n";
    return 1;
  }
}
