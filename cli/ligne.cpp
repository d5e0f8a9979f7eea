// SPDX-License-Identifier: MIT
// The option table of quelvan-render.
#include "cli/ligne.h"

#include <algorithm>
#include <string>

#include "cli/depuis.h"
#include "cli/options.h"
#include "cli/verification_sorties.h"
#include "fichiers/hauteurs.h"
#include "fichiers/raison_systeme.h"
#include "fichiers/solide_stl.h"
#include "render/champs.h"
#include "render/exact/erreur.h"
#include "render/exact/str_to_float.h"
#include "terrain/affinage.h"

namespace {

// The zoom text as the pass will read it (a decimal point, whatever the
// locale): refused here, before anything is written, rather than by the pass.
const std::string& VerifierGrossissement(const std::string& s) {
  try {
    StrToFloat(s, '.');
  } catch (const EConversion&) {
    throw EErreurOption("--grossissement : " + Cite(s) +
                       " n'est ni auto ni un nombre réel (chiffres, un point décimal, un exposant facultatif)");
  } catch (const EDepassement&) {
    throw EErreurOption("--grossissement : " + Cite(s) + " dépasse les réels simple précision");
  }
  return s;
}

// A field's bounds and initial value as the help writes them, read from the
// field table so that the text follows the dialogs and the parser.
std::string Defaut(const TChamp& c) { return "défaut " + std::to_string(c.initial); }
std::string Bornes(const TChamp& c) {
  return std::to_string(c.min) + " à " + std::to_string(c.max) + " ; " + Defaut(c);
}

std::vector<Option> Table(TLigneCommande& l) {
  ValeursQuelvan& q = l.quelvan;
  OptionsVue& v = l.vue;
  return {
      {"numero", "N",
       "numéro du quelvan, entier 32 bits (16 bits de poids faible utilisés) ; " + Defaut(champs::kNumero),
       [&q](const std::string& s) { q.numero = EntierOption("numero", s); }},
      {"iterations", "N", "nombre d'itérations, " + Bornes(champs::kIter),
       [&q](const std::string& s) { q.iter = champs::kIter.Couper(EntierOption("iterations", s)); }},
      {"altitude", "N", "altitude maximale, " + Bornes(champs::kAltitude),
       [&q](const std::string& s) { q.altitude = champs::kAltitude.Couper(EntierOption("altitude", s)); }},
      {"mode", "quelvan|carte", "perspective ou carte ; défaut quelvan",
       [&v](const std::string& s) { v.modeQuelvan = ChoixOption("mode", s, {"quelvan", "carte"}) == 0; }},
      {"dessin", "auto|triangles|points|lignes", "mode de représentation ; défaut auto",
       [&v](const std::string& s) {
         v.dessin = static_cast<TModeDessin>(ChoixOption("dessin", s, {"auto", "triangles", "points", "lignes"}));
       }},
      {"azimut", "N", "azimut de la vue en degrés, " + Bornes(champs::kAzimut),
       [&v](const std::string& s) { v.azimut = champs::kAzimut.Couper(EntierOption("azimut", s)); }},
      {"elevation", "N", "élévation de la vue en degrés, " + Bornes(champs::kElevation),
       [&v](const std::string& s) { v.elevation = champs::kElevation.Couper(EntierOption("elevation", s)); }},
      {"grossissement", "auto|REEL", "grossissement, automatique ou un réel (point décimal, quelle que soit la langue) ; défaut auto",
       [&v](const std::string& s) {
         v.zoomAutomatique = s == "auto";
         if (!v.zoomAutomatique) v.grossissement = VerifierGrossissement(s);
       }},
      {"mer", "oui|non", "montrer la mer ; défaut oui",
       [&v](const std::string& s) { v.mer = ChoixOption("mer", s, {"oui", "non"}) == 0; }},
      {"niveau-mer", "N", "niveau de la mer, entier 32 bits ; " + Defaut(champs::kNiveauMer),
       [&v](const std::string& s) { v.niveauMer = EntierOption("niveau-mer", s); }},
      {"regularite", "N",
       "régularité, " + std::to_string(champs::kRegularite.min) +
           " au nombre d'itérations ; défaut le nombre d'itérations",
       [&v](const std::string& s) { v.regularite = champs::kRegularite.Couper(EntierOption("regularite", s)); }},
      {"lumiere-azimut", "N", "azimut de la lumière en degrés, " + Bornes(champs::kLazimut),
       [&v](const std::string& s) { v.lazimut = champs::kLazimut.Couper(EntierOption("lumiere-azimut", s)); }},
      {"lumiere-elevation", "N", "élévation de la lumière en degrés, " + Bornes(champs::kLelevation),
       [&v](const std::string& s) { v.lelevation = champs::kLelevation.Couper(EntierOption("lumiere-elevation", s)); }},
      {"taille", "LxH",
       "taille de l'image en pixels, 1 à " + std::to_string(kTailleImageMax) + " chacune ; défaut " +
           std::to_string(OptionsVue{}.largeur) + "x" + std::to_string(OptionsVue{}.hauteur),
       [&v](const std::string& s) {
         const auto x = s.find('x');
         const auto forme = [&s] {
           return EErreurOption("--taille : " + Cite(s) + " n'a pas la forme LxH (deux entiers)");
         };
         if (x == std::string::npos) throw forme();
         int32_t l = 0, h = 0;
         try {
           l = EntierOption("taille", s.substr(0, x));
           h = EntierOption("taille", s.substr(x + 1));
         } catch (const EErreurOption&) {
           throw forme();
         }
         if (l < 1 || h < 1 || l > kTailleImageMax || h > kTailleImageMax)
           throw EErreurOption("--taille : " + Cite(s) + " hors de 1x1 à " + std::to_string(kTailleImageMax) + "x" +
                               std::to_string(kTailleImageMax));
         v.largeur = l;
         v.hauteur = h;
       }},
      {"graine", "N", "état de la source aléatoire au début du dessin (couleurs de la mer), 0 à 4294967295 ; "
       "défaut l'état que laisse la construction",
       [&v](const std::string& s) { v.graine = NaturelOption("graine", s); }},
      {"hauteurs", "FICHIER", "écrire les altitudes ; le format suit la fin du nom : .txt (texte), "
       ".pgm, .png, .r16 (16 bits, du plus bas 0 au plus haut 65535), .obj, .stl (maillages) ; - : texte sur la sortie standard",
       [&l](const std::string& s) {
         if (s.empty()) throw EErreurOption("--hauteurs : nom de fichier vide");
         FormatDepuisNom(s);
         l.hauteurs = s;
       }},
      {"affinage", "K",
       "altitudes exportées affinées de K niveaux, 0 à " + std::to_string(AffinageMax) +
           " : côté multiplié par 2^K, unités divisées par 2^K ; les images dessinent le quelvan lui-même ; défaut 0",
       [&l](const std::string& s) {
         const int32_t k = EntierOption("affinage", s);
         if (k < 0 || k > AffinageMax)
           throw EErreurOption("--affinage : " + Cite(s) + " hors de 0 à " + std::to_string(AffinageMax));
         l.affinage = k;
       }},
      {"socle", "auto|N",
       "épaisseur du socle des fichiers .stl sous le point le plus bas, en unités d'altitude, 1 à " +
           std::to_string(SocleMax) + " ; défaut auto (1/32 du côté, au moins 1)",
       [&l](const std::string& s) {
         if (s == "auto") {
           l.socle = 0;
           return;
         }
         const int32_t n = EntierOption("socle", s);
         if (n < 1 || n > SocleMax) throw EErreurOption("--socle : " + Cite(s) + " hors de 1 à " + std::to_string(SocleMax));
         l.socle = n;
       }},
      {"empreinte", "", "afficher l'empreinte des altitudes (FNV-1a 64, 16 chiffres hexadécimaux)",
       [&l](const std::string&) { l.empreinte = true; }},
      {"depuis", "FICHIER.png", "reprendre les valeurs du quelvan et de la vue d'un PNG écrit par quelvan-render ; "
       "les options qui suivent l'emportent",
       [&l](const std::string& s) { AppliquerDepuis(s, l); }},
      {"image", "FICHIER.png", "dessiner le quelvan dans une image PNG",
       [&l](const std::string& s) {
         if (s.empty()) throw EErreurOption("--image : nom de fichier vide");
         if (FinDeNom(s) != ".png")
           throw EErreurOption("--image : " + Cite(s) + " ne se termine pas par .png");
         l.image = s;
       }},
      {"journal", "FICHIER", "avec --image : les facettes dessinées, une par ligne (pour vérification)",
       [&l](const std::string& s) {
         if (s.empty()) throw EErreurOption("--journal : nom de fichier vide");
         l.journal = s;
       }},
      {"help", "", "afficher cette aide", [&l](const std::string&) { l.aide = true; }},
      {"version", "", "afficher la version", [&l](const std::string&) { l.version = true; }},
  };
}

}  // namespace

TLigneCommande LireLigne(const std::vector<std::string>& arguments) {
  TLigneCommande l;
  AnalyserOptions(arguments, Table(l));
  // The regularity field is bounded by the iteration count, as after a construction.
  l.vue.regularite = RegulariteEffective(l.vue.regularite, l.quelvan.iter);
  VerifierSorties(l);
  return l;
}

std::string AideLigne() {
  TLigneCommande l;
  return "Usage : quelvan-render [OPTIONS]\n"
         "Construit un quelvan et écrit ses altitudes ou son image.\n\n" +
         AideOptions(Table(l));
}
