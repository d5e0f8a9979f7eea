// SPDX-License-Identifier: MIT
// Reading and writing the page's address fragment, every value checked against the fields' table.
#include "web/fragment.h"

#include <charconv>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "fichiers/solide_stl.h"
#include "render/champs.h"
#include "render/exact/erreur.h"
#include "render/exact/str_to_float.h"
#include "terrain/affinage.h"

namespace {

// A value refused: the message names the key, quotes the value and says why.
struct Refus {
  std::string message;
};

[[noreturn]] void Refuser(const std::string& cle, const std::string& valeur, const std::string& pourquoi) {
  throw Refus{cle + " : « " + valeur + " » " + pourquoi};
}

int64_t Entier(const std::string& cle, const std::string& s, int64_t min, int64_t max) {
  int64_t v = 0;
  const char* debut = s.data();
  const char* fin = debut + s.size();
  if (debut != fin && *debut == '+') ++debut;
  const auto [p, ec] = std::from_chars(debut, fin, v);
  if (debut == fin || ec != std::errc() || p != fin) Refuser(cle, s, "n'est pas un nombre entier");
  if (v < min || v > max) Refuser(cle, s, "hors de " + std::to_string(min) + " à " + std::to_string(max));
  return v;
}

int32_t Champ(const std::string& cle, const std::string& s, const TChamp& c) {
  if (!c.Borne()) return static_cast<int32_t>(Entier(cle, s, INT32_MIN, INT32_MAX));
  return static_cast<int32_t>(Entier(cle, s, c.min, c.max));
}

int Choix(const std::string& cle, const std::string& s, const std::vector<std::string>& mots) {
  std::string liste;
  for (size_t i = 0; i < mots.size(); ++i) {
    if (s == mots[i]) return static_cast<int>(i);
    liste += (i ? ", " : "") + mots[i];
  }
  Refuser(cle, s, "n'est pas l'un de " + liste);
}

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
    if (i + 2 >= s.size() || Hexa(s[i + 1]) < 0 || Hexa(s[i + 2]) < 0) Refuser(cle, s, "est mal codée (%XX)");
    r += static_cast<char>(Hexa(s[i + 1]) * 16 + Hexa(s[i + 2]));
    i += 2;
  }
  return r;
}

std::string Encoder(const std::string& s) {
  std::string r;
  for (const unsigned char c : s) {
    if (c > ' ' && c < 0x7F && c != '%' && c != '=' && c != '&' && c != '#') {
      r += static_cast<char>(c);
    } else {
      constexpr char kHexa[] = "0123456789ABCDEF";
      r += '%';
      r += kHexa[c >> 4];
      r += kHexa[c & 15];
    }
  }
  return r;
}

using Lecteur = std::function<void(TLigneCommande&, const std::string&, const std::string&)>;

// The keys in the files' order, each with its reader.
const std::vector<std::pair<std::string, Lecteur>>& Cles() {
  static const std::vector<std::pair<std::string, Lecteur>> cles = {
      {"numero", [](TLigneCommande& l, auto& k, auto& s) { l.quelvan.numero = Champ(k, s, champs::kNumero); }},
      {"iterations", [](TLigneCommande& l, auto& k, auto& s) { l.quelvan.iter = Champ(k, s, champs::kIter); }},
      {"altitude", [](TLigneCommande& l, auto& k, auto& s) { l.quelvan.altitude = Champ(k, s, champs::kAltitude); }},
      {"mode", [](TLigneCommande& l, auto& k, auto& s) { l.vue.modeQuelvan = Choix(k, s, {"quelvan", "carte"}) == 0; }},
      {"dessin",
       [](TLigneCommande& l, auto& k, auto& s) {
         l.vue.dessin = static_cast<TModeDessin>(Choix(k, s, {"auto", "triangles", "points", "lignes"}));
       }},
      {"azimut", [](TLigneCommande& l, auto& k, auto& s) { l.vue.azimut = Champ(k, s, champs::kAzimut); }},
      {"elevation", [](TLigneCommande& l, auto& k, auto& s) { l.vue.elevation = Champ(k, s, champs::kElevation); }},
      {"grossissement",
       [](TLigneCommande& l, auto& k, auto& s) {
         l.vue.zoomAutomatique = s == "auto";
         if (l.vue.zoomAutomatique) return;
         try {
           StrToFloat(s, '.');
         } catch (const EConversion&) {
           Refuser(k, s, "n'est ni auto ni un nombre réel (chiffres, un point décimal, un exposant facultatif)");
         } catch (const EDepassement&) {
           Refuser(k, s, "dépasse les réels simple précision");
         }
         l.vue.grossissement = s;
       }},
      {"mer", [](TLigneCommande& l, auto& k, auto& s) { l.vue.mer = Choix(k, s, {"oui", "non"}) == 0; }},
      {"niveau-mer", [](TLigneCommande& l, auto& k, auto& s) { l.vue.niveauMer = Champ(k, s, champs::kNiveauMer); }},
      // Its upper bound is the iteration count, read before it.
      {"regularite",
       [](TLigneCommande& l, auto& k, auto& s) {
         l.vue.regularite = static_cast<int32_t>(Entier(k, s, champs::kRegularite.min, l.quelvan.iter));
       }},
      {"lumiere-azimut", [](TLigneCommande& l, auto& k, auto& s) { l.vue.lazimut = Champ(k, s, champs::kLazimut); }},
      {"lumiere-elevation",
       [](TLigneCommande& l, auto& k, auto& s) { l.vue.lelevation = Champ(k, s, champs::kLelevation); }},
      {"taille",
       [](TLigneCommande& l, auto& k, auto& s) {
         const size_t x = s.find('x');
         if (x == std::string::npos) Refuser(k, s, "n'a pas la forme LxH (deux entiers)");
         l.vue.largeur = static_cast<int>(Entier(k, s.substr(0, x), 1, kTailleImageMax));
         l.vue.hauteur = static_cast<int>(Entier(k, s.substr(x + 1), 1, kTailleImageMax));
       }},
      {"affinage", [](TLigneCommande& l, auto& k, auto& s) { l.affinage = static_cast<int>(Entier(k, s, 0, AffinageMax)); }},
      {"socle",
       [](TLigneCommande& l, auto& k, auto& s) { l.socle = s == "auto" ? 0 : static_cast<int32_t>(Entier(k, s, 1, SocleMax)); }},
      {"graine", [](TLigneCommande& l, auto& k, auto& s) { l.vue.graine = static_cast<uint32_t>(Entier(k, s, 0, UINT32_MAX)); }},
      {"incomplet", [](TLigneCommande& l, auto& k, auto& s) { l.vue.incomplet = Choix(k, s, {"oui", "non"}) == 0; }},
  };
  return cles;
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

bool LireFragment(const std::string& fragment, TLigneCommande& l, std::string& raison) {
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
      bool connue = false;
      for (const auto& c : Cles()) connue = connue || c.first == cle;
      if (!connue) throw Refus{"« " + cle + " » n'est pas une valeur de quelvan"};
      if (egal == std::string::npos) throw Refus{cle + " : sans valeur (" + cle + "=…)"};
      if (!valeurs.emplace(cle, Decoder(cle, paire.substr(egal + 1))).second) throw Refus{cle + " : donnée deux fois"};
    }
    TLigneCommande lu;
    for (const auto& [cle, lire] : Cles()) {
      const auto v = valeurs.find(cle);
      if (v != valeurs.end()) lire(lu, cle, v->second);
    }
    lu.vue.regularite = RegulariteEffective(lu.vue.regularite, lu.quelvan.iter);
    l.quelvan = lu.quelvan;
    l.vue = lu.vue;
    l.affinage = lu.affinage;
    l.socle = lu.socle;
    return true;
  } catch (const Refus& r) {
    raison = r.message;
  } catch (const std::exception&) {
    raison = "mémoire insuffisante";
  }
  return false;
}

std::string TexteFragment(const TLigneCommande& l) {
  const ValeursQuelvan& q = l.quelvan;
  const OptionsVue& v = l.vue;
  std::string t = "numero=" + std::to_string(q.numero) + "&iterations=" + std::to_string(q.iter) +
                  "&altitude=" + std::to_string(q.altitude) + "&mode=" + (v.modeQuelvan ? "quelvan" : "carte") +
                  "&dessin=" + Mot(v.dessin) + "&azimut=" + std::to_string(v.azimut) +
                  "&elevation=" + std::to_string(v.elevation) +
                  "&grossissement=" + (v.zoomAutomatique ? std::string("auto") : Encoder(v.grossissement)) +
                  "&mer=" + (v.mer ? "oui" : "non") + "&niveau-mer=" + std::to_string(v.niveauMer) +
                  "&regularite=" + std::to_string(RegulariteEffective(v.regularite, q.iter)) +
                  "&lumiere-azimut=" + std::to_string(v.lazimut) + "&lumiere-elevation=" + std::to_string(v.lelevation) +
                  "&taille=" + std::to_string(v.largeur) + "x" + std::to_string(v.hauteur);
  t += "&affinage=" + std::to_string(l.affinage) + "&socle=" + (l.socle == 0 ? "auto" : std::to_string(l.socle));
  if (v.graine) t += "&graine=" + std::to_string(*v.graine);
  if (v.incomplet) t += "&incomplet=oui";
  return t;
}
