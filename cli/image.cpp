// SPDX-License-Identifier: MIT
// One render pass of the headless tool, into a PNG file and a facet journal.
#include "cli/image.h"

#include <cstdio>

#include "fichiers/hote_image.h"
#include "fichiers/source_description.h"
#include "render/passe.h"

namespace {

// One line per entry, in drawing order: "colour x0 y0" for a point, with
// "x1 y1 x2 y2" added for a triangle. Written as every other output.
void EcrireJournal(const std::string& chemin, const TJournal& journal) {
  EcrireAtomique(chemin, [&](std::FILE* f) {
    for (const TFacette& t : journal) {
      std::fprintf(f, "%lu", static_cast<unsigned long>(t.couleur));
      for (int i = 0; i < t.n; ++i) std::fprintf(f, " %d %d", static_cast<int>(t.p[i].x), static_cast<int>(t.p[i].y));
      std::fputc('\n', f);
    }
  });
}

}  // namespace

int EcrireImage(const TLigneCommande& l, const std::vector<TexteFichier>& textes) {
  SourceDescription source(l);
  HoteImage hote(l.vue.largeur, l.vue.hauteur);
  TRendu rendu(source, hote);
  TJournal journal;
  if (!l.journal.empty()) rendu.Journaliser(&journal);
  // A pass's EErreur and a write's EErreurEcriture go to the caller, which
  // reports every error of the tool.
  rendu.Dessiner();
  EcrirePngCouleur(l.image, hote.LargeurImage(), hote.HauteurImage(), hote.Pixels().data(), textes);
  if (!l.journal.empty()) EcrireJournal(l.journal, journal);
  return 0;
}
