// SPDX-License-Identifier: MIT
// Writing and strictly reading the parameter text of our files.
#include "fichiers/parametres_fichier.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <utility>

#include "fichiers/cles_description.h"
#include "fichiers/lecture_valeurs.h"
#include "fichiers/empreinte.h"
#include "fichiers/hauteurs.h"
#include "fichiers/raison_systeme.h"
#include "terrain/affinage.h"

namespace {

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

// The fixed keys of a text of the given edition, in order.
std::vector<const CleDescription*> ClesFixes(int edition) {
  std::vector<const CleDescription*> cles;
  for (const CleDescription& c : ClesDescription())
    if (!c.facultative && c.edition <= edition) cles.push_back(&c);
  return cles;
}

const CleDescription* Facultative(const std::string& nom, int edition) {
  for (const CleDescription& c : ClesDescription())
    if (c.facultative && c.edition <= edition && nom == c.nom) return &c;
  return nullptr;
}

std::string Texte(const TDescription& d, int edition) {
  std::string texte;
  for (const CleDescription& c : ClesDescription()) {
    if (c.edition > edition) continue;
    const std::optional<std::string> valeur = c.ecrire(d);
    if (!valeur) continue;
    if (!texte.empty()) texte += ' ';
    texte.append(c.nom).append(1, '=').append(Encoder(*valeur));
  }
  return texte;
}

// The edition of a text: the latest whose first key stands where it comes.
int EditionDe(const std::vector<std::string>& mots) {
  int edition = 1;
  for (int e = 2; e <= EditionTexte(); ++e) {
    const size_t place = ClesFixes(e - 1).size();
    const std::vector<const CleDescription*> cles = ClesFixes(e);
    if (cles.size() == place) continue;  // an edition of facultative keys only
    if (mots.size() <= place || mots[place].rfind(std::string(cles[place]->nom) + "=", 0) != 0) break;
    edition = e;
  }
  return edition;
}

}  // namespace

std::string TexteParametres(const TDescription& d) { return Texte(d, EditionTexte()); }

bool LireTexteParametres(const std::string& texte, TDescription& d, std::string* raison) {
  std::string pourquoi;
  try {
    std::vector<std::string> mots;
    for (size_t debut = 0;;) {
      const size_t fin = texte.find(' ', debut);
      mots.push_back(texte.substr(debut, fin == std::string::npos ? std::string::npos : fin - debut));
      if (fin == std::string::npos) break;
      debut = fin + 1;
    }
    // The fixed keys of the text's edition; then the facultative ones (the
    // random state, the mark of a pass cut short), each only where it was written.
    const int edition = EditionDe(mots);
    const std::vector<const CleDescription*> fixes = ClesFixes(edition);
    const size_t nbCles = fixes.size();
    std::vector<std::pair<const CleDescription*, std::string>> valeurs;
    for (size_t i = 0; i < std::max(mots.size(), nbCles) && pourquoi.empty(); ++i) {
      const std::string mot = i < mots.size() ? mots[i] : "";
      const std::string cle = i < nbCles ? std::string(fixes[i]->nom) + "=" : mot.substr(0, mot.find('=') + 1);
      const CleDescription* c = i < nbCles ? fixes[i] : Facultative(cle.substr(0, cle.size() - 1), edition);
      std::string valeur;
      if (i < nbCles && mot.compare(0, cle.size(), cle) != 0)
        pourquoi = "la valeur " + std::to_string(i + 1) + " n'est pas " + cle + "…";
      else if (!c || cle.empty())
        pourquoi = Cite(mot) + " ne fait pas partie des valeurs de quelvan-render";
      else if (!Decoder(mot.substr(cle.size()), valeur))
        pourquoi = "la valeur de " + cle + " est mal codée";
      else
        valeurs.emplace_back(c, valeur);
    }
    if (pourquoi.empty()) {
      // Each value bounded and checked exactly as on the command line; a text
      // that does not come back unchanged was not ours.
      TDescription lu;
      for (const auto& [c, valeur] : valeurs) c->lire(lu, valeur);
      // The regularity field is bounded by the iteration count, as after a construction.
      lu.vue.regularite = RegulariteEffective(lu.vue.regularite, lu.quelvan.iter);
      if (Texte(lu, edition) == texte) {
        d = lu;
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

std::vector<TexteFichier> TextesImage(const TDescription& d, const CarreHauteurs& hauteurs) {
  return {{kCleParametres, TexteParametres(d)},
          {kCleEmpreinte, TexteEmpreinte(EmpreinteHauteurs(hauteurs))},
          {"Software", "quelvan-render " QUELVAN_VERSION}};
}

std::vector<TexteFichier> TextesImage(const TDescription& d) {
  if (d.affinage == 0) return TextesImage(d, CarreAltitudes());
  const HauteursExport h(d.affinage, d.erosion);
  return TextesImage(d, h.Carre());
}
