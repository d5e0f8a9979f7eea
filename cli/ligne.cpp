// The option table of quelvan-render.
#include "cli/ligne.h"

#include <algorithm>

#include "cli/options.h"

namespace {

int32_t Borne(int32_t v, int32_t min, int32_t max) { return std::clamp(v, min, max); }

std::vector<Option> Table(LigneCommande& l) {
  ValeursQuelvan& q = l.quelvan;
  OptionsVue& v = l.vue;
  return {
      {"numero", "N", "numéro du quelvan, entier 32 bits (16 bits de poids faible utilisés) ; défaut 1",
       [&q](const std::string& s) { q.numero = EntierOption("numero", s); }},
      {"iterations", "N", "nombre d'itérations, 1 à 9 ; défaut 7",
       [&q](const std::string& s) { q.iter = Borne(EntierOption("iterations", s), 1, 9); }},
      {"altitude", "N", "altitude maximale, 10 à 1000 ; défaut 70",
       [&q](const std::string& s) { q.altitude = Borne(EntierOption("altitude", s), 10, 1000); }},
      {"mode", "quelvan|carte", "perspective ou carte ; défaut quelvan",
       [&v](const std::string& s) { v.modeQuelvan = ChoixOption("mode", s, {"quelvan", "carte"}) == 0; }},
      {"dessin", "auto|triangles|points|lignes", "mode de représentation ; défaut auto",
       [&v](const std::string& s) {
         v.dessin = static_cast<TModeDessin>(ChoixOption("dessin", s, {"auto", "triangles", "points", "lignes"}));
       }},
      {"azimut", "N", "azimut de la vue en degrés, -360 à 360 ; défaut 30",
       [&v](const std::string& s) { v.azimut = Borne(EntierOption("azimut", s), -360, 360); }},
      {"elevation", "N", "élévation de la vue en degrés, 0 à 90 ; défaut 30",
       [&v](const std::string& s) { v.elevation = Borne(EntierOption("elevation", s), 0, 90); }},
      {"grossissement", "auto|REEL", "grossissement, automatique ou un réel ; défaut auto",
       [&v](const std::string& s) {
         v.zoomAutomatique = s == "auto";
         if (!v.zoomAutomatique) v.grossissement = s;
       }},
      {"mer", "oui|non", "montrer la mer ; défaut oui",
       [&v](const std::string& s) { v.mer = ChoixOption("mer", s, {"oui", "non"}) == 0; }},
      {"niveau-mer", "N", "niveau de la mer, entier 32 bits ; défaut 0",
       [&v](const std::string& s) { v.niveauMer = EntierOption("niveau-mer", s); }},
      {"regularite", "N", "régularité, 1 au nombre d'itérations ; défaut le nombre d'itérations",
       [&v](const std::string& s) { v.regularite = Borne(EntierOption("regularite", s), 1, 9); }},
      {"lumiere-azimut", "N", "azimut de la lumière en degrés, -360 à 360 ; défaut 0",
       [&v](const std::string& s) { v.lazimut = Borne(EntierOption("lumiere-azimut", s), -360, 360); }},
      {"lumiere-elevation", "N", "élévation de la lumière en degrés, 0 à 90 ; défaut 35",
       [&v](const std::string& s) { v.lelevation = Borne(EntierOption("lumiere-elevation", s), 0, 90); }},
      {"taille", "LxH", "taille de l'image en pixels, 1 à 8192 chacune ; défaut 591x441",
       [&v](const std::string& s) {
         const auto x = s.find('x');
         if (x == std::string::npos) throw ErreurOption("--taille : « " + s + " » n'a pas la forme LxH");
         const int32_t l = EntierOption("taille", s.substr(0, x));
         const int32_t h = EntierOption("taille", s.substr(x + 1));
         if (l < 1 || h < 1 || l > 8192 || h > 8192)
           throw ErreurOption("--taille : « " + s + " » hors de 1x1 à 8192x8192");
         v.largeur = l;
         v.hauteur = h;
       }},
      {"hauteurs", "FICHIER", "écrire les altitudes (- : sortie standard ; .txt)",
       [&l](const std::string& s) {
         if (s.empty()) throw ErreurOption("--hauteurs : nom de fichier vide");
         l.hauteurs = s;
       }},
      {"image", "FICHIER.png", "dessiner le quelvan dans une image PNG",
       [&l](const std::string& s) {
         if (s.empty()) throw ErreurOption("--image : nom de fichier vide");
         l.image = s;
       }},
      {"help", "", "afficher cette aide", [&l](const std::string&) { l.aide = true; }},
      {"version", "", "afficher la version", [&l](const std::string&) { l.version = true; }},
  };
}

}  // namespace

LigneCommande LireLigne(const std::vector<std::string>& arguments) {
  LigneCommande l;
  AnalyserOptions(arguments, Table(l));
  // The regularity field is bounded by the iteration count, as after a construction.
  if (l.vue.regularite == 0 || l.vue.regularite > l.quelvan.iter) l.vue.regularite = l.quelvan.iter;
  return l;
}

std::string AideLigne() {
  LigneCommande l;
  return "Usage : quelvan-render [OPTIONS]\n"
         "Construit un quelvan et écrit ses altitudes ou son image.\n\n" +
         AideOptions(Table(l));
}
