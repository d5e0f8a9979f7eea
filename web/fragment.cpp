// SPDX-License-Identifier: MIT
// Reading and writing the page's address fragment through the table of a description's keys.
#include "web/fragment.h"

#include <map>

#include "fichiers/cles_description.h"
#include "fichiers/lecture_valeurs.h"
#include "fichiers/parametres_fichier.h"

namespace {

struct Refus {
  std::string message;
};

int Hexa(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// %XX as the files write it (an address may bring lower-case digits).
std::string Decoder(const std::string& cle, const std::string& s) {
  std::string r;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '%') {
      r += s[i];
      continue;
    }
    if (i + 2 >= s.size() || Hexa(s[i + 1]) < 0 || Hexa(s[i + 2]) < 0)
      throw Refus{cle + " : « " + s + " » est mal codée (%XX)"};
    r += static_cast<char>(Hexa(s[i + 1]) * 16 + Hexa(s[i + 2]));
    i += 2;
  }
  return r;
}

const CleDescription* Cle(const std::string& nom) {
  for (const CleDescription& c : ClesDescription())
    if (nom == c.nom) return &c;
  return nullptr;
}

// The key's reader names it as an option does ("--iterations : ..."): on the
// page it is a key of the address.
std::string SansTirets(const std::string& message) {
  return message.rfind("--", 0) == 0 ? message.substr(2) : message;
}

}  // namespace

bool LireFragment(const std::string& fragment, TDescription& d, std::string& raison) {
  try {
    std::map<std::string, std::string> valeurs;
    for (size_t debut = 0; debut < fragment.size();) {
      size_t fin = fragment.find('&', debut);
      if (fin == std::string::npos) fin = fragment.size();
      const std::string paire = fragment.substr(debut, fin - debut);
      debut = fin + 1;
      if (paire.empty()) continue;
      const size_t egal = paire.find('=');
      const std::string cle = paire.substr(0, egal);
      if (!Cle(cle)) throw Refus{"« " + cle + " » n'est pas une valeur de quelvan"};
      if (egal == std::string::npos) throw Refus{cle + " : sans valeur (" + cle + "=…)"};
      if (!valeurs.emplace(cle, Decoder(cle, paire.substr(egal + 1))).second) throw Refus{cle + " : donnée deux fois"};
    }
    // In the table's order, so that the regularity reads the iteration count.
    // The meshes start in the picture's proportions, as the tool's do.
    TDescription lu;
    lu.echelleHauteur = kEchelleImage;
    for (const CleDescription& c : ClesDescription()) {
      const auto v = valeurs.find(c.nom);
      if (v != valeurs.end()) c.lire(lu, v->second);
    }
    // A value cut to its field's bounds, or written otherwise than the files
    // write it, does not come back as given. The rain and the talus are
    // written only for an eroded landscape: without erosion (erosion=0 or
    // none) they are checked as one step of it would write them, so that a
    // bad one is refused all the same.
    TDescription erode = lu;
    if (erode.erosion.pas == 0) erode.erosion.pas = 1;
    for (const auto& [cle, valeur] : valeurs) {
      std::optional<std::string> ecrit = Cle(cle)->ecrire(lu);
      if (!ecrit && cle != "erosion") ecrit = Cle(cle)->ecrire(erode);
      if (ecrit && *ecrit != valeur)
        throw Refus{cle + " : « " + valeur + " » hors de ses bornes ou écrit autrement ; quelvan en ferait « " + *ecrit +
                    " »"};
    }
    lu.vue.regularite = RegulariteEffective(lu.vue.regularite, lu.quelvan.iter);
    d = lu;
    return true;
  } catch (const Refus& r) {
    raison = r.message;
  } catch (const EErreurOption& e) {
    raison = SansTirets(e.what());
  } catch (const std::exception&) {
    raison = "mémoire insuffisante";
  }
  return false;
}

std::string TexteFragment(const TDescription& d) {
  std::string t = TexteParametres(d);
  for (char& c : t)
    if (c == ' ') c = '&';
  return t;
}
