// SPDX-License-Identifier: MIT
// Fuzzes the reading back of a file's parameter text (--depuis).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "cli/ligne.h"
#include "cli/options.h"
#include "fichiers/parametres_fichier.h"
#include "fichiers/solide_stl.h"
#include "terrain/affinage.h"

namespace {

void Exiger(bool condition, const char* quoi, const std::string& texte) {
  if (!condition) {
    std::fprintf(stderr, "fuzz_parametres_fichier: %s: \"%s\"\n", quoi, texte.c_str());
    std::abort();
  }
}

bool Pareil(const TLigneCommande& a, const TLigneCommande& b) {
  const ValeursQuelvan &p = a.quelvan, &q = b.quelvan;
  const OptionsVue &v = a.vue, &w = b.vue;
  return p.numero == q.numero && p.iter == q.iter && p.altitude == q.altitude && v.modeQuelvan == w.modeQuelvan &&
         v.dessin == w.dessin && v.azimut == w.azimut && v.elevation == w.elevation &&
         v.zoomAutomatique == w.zoomAutomatique && (v.zoomAutomatique || v.grossissement == w.grossissement) &&
         v.mer == w.mer && v.niveauMer == w.niveauMer && v.regularite == w.regularite && v.lazimut == w.lazimut &&
         v.lelevation == w.lelevation && v.largeur == w.largeur && v.hauteur == w.hauteur &&
         a.affinage == b.affinage && a.socle == b.socle;
}

// The written form, or the older one that ends at taille= (no refinement,
// automatic base).
bool FormeEcrite(const TLigneCommande& l, const std::string& texte) {
  const std::string ecrit = TexteParametres(l);
  if (ecrit == texte) return true;
  return l.affinage == 0 && l.socle == 0 && ecrit.substr(0, ecrit.find(" affinage=")) == texte;
}

TLigneCommande Temoin() {
  TLigneCommande l;
  l.quelvan.numero = 271828;
  l.vue.grossissement = "témoin";
  l.vue.niveauMer = -31415;
  l.affinage = 2;
  l.socle = 77;
  return l;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  const std::string texte(reinterpret_cast<const char*>(donnees), taille);

  // The whole input as a stored text: any text is taken only in the exact
  // form the tool writes, within bounds, or refused leaving l as it was.
  TLigneCommande l = Temoin();
  if (LireTexteParametres(texte, l)) {
    Exiger(FormeEcrite(l, texte), "accepted a text not in written form", texte);
    Exiger(1 <= l.quelvan.iter && l.quelvan.iter <= 9 && 10 <= l.quelvan.altitude && l.quelvan.altitude <= 1000 &&
               1 <= l.vue.regularite && l.vue.regularite <= l.quelvan.iter && -360 <= l.vue.azimut &&
               l.vue.azimut <= 360 && 0 <= l.vue.elevation && l.vue.elevation <= 90 && -360 <= l.vue.lazimut &&
               l.vue.lazimut <= 360 && 0 <= l.vue.lelevation && l.vue.lelevation <= 90 && 0 <= l.affinage &&
               l.affinage <= kAffinageMax && 0 <= l.socle && l.socle <= kSocleMax,
           "accepted a value out of bounds", texte);
  } else {
    Exiger(Pareil(l, Temoin()) && l.vue.grossissement == Temoin().vue.grossissement, "refusal changed l", texte);
  }

  // The input as a command line, one argument per line: what the tool
  // writes for it reads back to the same values.
  std::vector<std::string> arguments(1);
  for (const char c : texte) {
    if (c == '\n') arguments.emplace_back();
    else arguments.back().push_back(c);
  }
  TLigneCommande ligne;
  try {
    ligne = LireLigne(arguments);
  } catch (const EErreurOption&) {
    return 0;
  }
  const std::string ecrit = TexteParametres(ligne);
  TLigneCommande relu = Temoin();
  Exiger(LireTexteParametres(ecrit, relu), "written text refused", ecrit);
  Exiger(Pareil(relu, ligne), "written text reads back differently", ecrit);
  return 0;
}
