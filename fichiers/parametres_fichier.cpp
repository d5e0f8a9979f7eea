// SPDX-License-Identifier: MIT
// Writing and strictly reading the parameter text of our files.
#include "fichiers/parametres_fichier.h"

#include <algorithm>
#include <cstdio>

#include "cli/options.h"
#include "fichiers/empreinte.h"
#include "terrain/affinage.h"

namespace {

const char* const Cles[] = {"numero",        "iterations", "altitude",   "mode",           "dessin",
                            "azimut",        "elevation",  "grossissement", "mer",         "niveau-mer",
                            "regularite",    "lumiere-azimut", "lumiere-elevation", "taille",
                            "affinage",      "socle"};
constexpr size_t NbCles = sizeof Cles / sizeof Cles[0];
// Files written before the export keys came end after "taille"; they read
// back with no refinement and the automatic base.
constexpr size_t NbClesAnciennes = NbCles - 2;

bool Sur(unsigned char c) { return c > ' ' && c < 0x7F && c != '%' && c != '='; }

std::string Encoder(const std::string& s) {
  std::string r;
  for (const unsigned char c : s) {
    if (Sur(c)) {
      r += static_cast<char>(c);
    } else {
      char x[4];
      std::snprintf(x, sizeof x, "%%%02X", c);
      r += x;
    }
  }
  return r;
}

int Hexa(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool Decoder(const std::string& s, std::string& r) {
  r.clear();
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '%') {
      if (!Sur(static_cast<unsigned char>(s[i]))) return false;
      r += s[i];
      continue;
    }
    if (i + 2 >= s.size()) return false;
    const int fort = Hexa(s[i + 1]);
    const int faible = Hexa(s[i + 2]);
    if (fort < 0 || faible < 0) return false;
    r += static_cast<char>(fort * 16 + faible);
    i += 2;
  }
  return true;
}

const char* Mot(TModeDessin d) {
  switch (d) {
    case TModeDessin::Triangles: return "triangles";
    case TModeDessin::Points: return "points";
    case TModeDessin::Lignes: return "lignes";
    case TModeDessin::Auto: break;
  }
  return "auto";
}

}  // namespace

std::string TexteParametres(const TLigneCommande& l) {
  const ValeursQuelvan& q = l.quelvan;
  const OptionsVue& v = l.vue;
  const int32_t reg = RegulariteEffective(v.regularite, q.iter);
  const std::string valeurs[NbCles] = {
      std::to_string(q.numero),
      std::to_string(q.iter),
      std::to_string(q.altitude),
      v.modeQuelvan ? "quelvan" : "carte",
      Mot(v.dessin),
      std::to_string(v.azimut),
      std::to_string(v.elevation),
      v.zoomAutomatique ? "auto" : Encoder(v.grossissement),
      v.mer ? "oui" : "non",
      std::to_string(v.niveauMer),
      std::to_string(reg),
      std::to_string(v.lazimut),
      std::to_string(v.lelevation),
      std::to_string(v.largeur) + "x" + std::to_string(v.hauteur),
      std::to_string(l.affinage),
      l.socle == 0 ? "auto" : std::to_string(l.socle),
  };
  std::string texte;
  for (size_t i = 0; i < NbCles; ++i) {
    if (i) texte += ' ';
    texte.append(Cles[i]).append(1, '=').append(valeurs[i]);
  }
  if (v.graine) texte += " graine=" + std::to_string(*v.graine);
  if (v.incomplet) texte += " incomplet=oui";
  return texte;
}

bool LireTexteParametres(const std::string& texte, TLigneCommande& l, std::string* raison) {
  std::string pourquoi;
  try {
    std::vector<std::string> mots;
    for (size_t debut = 0;;) {
      const size_t fin = texte.find(' ', debut);
      mots.push_back(texte.substr(debut, fin == std::string::npos ? std::string::npos : fin - debut));
      if (fin == std::string::npos) break;
      debut = fin + 1;
    }
    // The fixed keys; then, in files with the export keys, the random state
    // and the mark of a pass cut short, each only where it was written.
    const bool anciennes = mots.size() <= NbClesAnciennes || mots[NbClesAnciennes].rfind("affinage=", 0) != 0;
    const size_t nbCles = anciennes ? NbClesAnciennes : NbCles;
    std::vector<std::string> arguments;
    for (size_t i = 0; i < std::max(mots.size(), nbCles) && pourquoi.empty(); ++i) {
      const std::string mot = i < mots.size() ? mots[i] : "";
      const std::string cle = i < nbCles ? std::string(Cles[i]) + "=" : mot.substr(0, mot.find('=') + 1);
      std::string valeur;
      if (i < nbCles && mot.compare(0, cle.size(), cle) != 0)
        pourquoi = "la valeur " + std::to_string(i + 1) + " n'est pas " + cle + "…";
      else if (i >= nbCles && (anciennes || (cle != "graine=" && cle != "incomplet=")))
        pourquoi = "« " + mot + " » ne fait pas partie des valeurs de quelvan-render";
      else if (!Decoder(mot.substr(cle.size()), valeur))
        pourquoi = "la valeur de " + cle + " est mal codée";
      else if (cle != "incomplet=")  // checked by the comparison below
        arguments.push_back("--" + cle + valeur);
    }
    if (pourquoi.empty()) {
      // The option table bounds and checks each value exactly as on the
      // command line; a text that does not come back unchanged was not ours.
      TLigneCommande lu = LireLigne(arguments);
      lu.vue.incomplet = texte.size() >= 14 && texte.compare(texte.size() - 14, 14, " incomplet=oui") == 0;
      std::string ecrit = TexteParametres(lu);
      if (anciennes) ecrit.resize(ecrit.find(" affinage="));
      if (ecrit == texte) {
        l.quelvan = lu.quelvan;
        l.vue = lu.vue;
        l.affinage = lu.affinage;
        l.socle = lu.socle;
        return true;
      }
      pourquoi = "une valeur est hors de ses bornes ou n'est pas écrite comme quelvan-render l'écrit";
    }
  } catch (const EErreurOption& e) {
    pourquoi = e.what();
  } catch (const std::exception&) {
    pourquoi = "mémoire insuffisante";
  }
  if (raison) *raison = pourquoi;
  return false;
}

std::vector<TexteFichier> TextesImage(const TLigneCommande& l, const CarreHauteurs& hauteurs) {
  return {{CleParametres, TexteParametres(l)},
          {CleEmpreinte, TexteEmpreinte(EmpreinteHauteurs(hauteurs))},
          {"Software", "quelvan-render " QUELVAN_VERSION}};
}

std::vector<TexteFichier> TextesImage(const TLigneCommande& l) {
  if (l.affinage == 0) return TextesImage(l, CarreAltitudes());
  return TextesImage(l, Affiner(l.affinage).Carre());
}
