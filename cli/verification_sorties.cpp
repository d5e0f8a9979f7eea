// SPDX-License-Identifier: MIT
// Outputs of one command line: the journal needs a picture, no file named twice.
#include "cli/verification_sorties.h"

#include "cli/options.h"
#include "fichiers/cible_ecriture.h"
#include "fichiers/raison_systeme.h"

void VerifierSorties(const TLigneCommande& l) {
  if (!l.journal.empty() && l.image.empty())
    throw EErreurOption("--journal : il faut aussi --image (le journal est celui de l'image dessinée)");
  if (l.tour && l.image.empty()) throw EErreurOption("--tour : il faut aussi --image (le fichier des images du tour)");
  if (l.tour && !l.journal.empty()) throw EErreurOption("--journal : ne va pas avec --tour (une image à la fois)");
  struct {
    const char* option;
    const std::string& chemin;
  } const sorties[] = {{"image", l.image}, {"hauteurs", l.hauteurs}, {"journal", l.journal},
                     {"couleurs", l.couleurs}, {"normales", l.normales}, {"masques", l.masques}};
  for (size_t i = 0; i < std::size(sorties); ++i)
    for (size_t j = i + 1; j < std::size(sorties); ++j) {
      const std::string &a = sorties[i].chemin, &b = sorties[j].chemin;
      if (a.empty() || b.empty()) continue;
      // --hauteurs - is standard output: so are /dev/stdout and the file it has open.
      const bool sa = &a == &l.hauteurs && a == "-", sb = &b == &l.hauteurs && b == "-";
      if (sa || sb ? EstSortieStandard(sa ? b : a) : MemeCible(a, b))
        throw EErreurOption("--" + std::string(sorties[j].option) + " : " + CiteChemin(b) + " est déjà le fichier de --" +
                           sorties[i].option);
    }
}
