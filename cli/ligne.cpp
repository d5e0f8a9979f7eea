// SPDX-License-Identifier: MIT
// The option table of quelvan-render: the description's keys and the tool's outputs.
#include "cli/ligne.h"

#include <algorithm>
#include <string>

#include "cli/depuis.h"
#include "cli/options.h"
#include "cli/verification_sorties.h"
#include "fichiers/cles_description.h"
#include "fichiers/hauteurs.h"
#include "fichiers/messages.h"
#include "fichiers/raison_systeme.h"
#include "fichiers/tour.h"

namespace {

// The description's keys as options, each reading into l.
Option OptionDeCle(const CleDescription& c, TLigneCommande& l) {
  // The callback holds references to c and l, so both the key list and l must outlive the table.
  return {c.nom, c.argument, c.aide(), [&c, &l](const std::string& s) { c.lire(l, s); }};
}

// A PNG file name for an output: not empty, ending in .png.
std::string NomPng(const std::string& option, const std::string& s) {
  // Tested before the ending so that an empty name gets its own message.
  if (s.empty()) throw EErreurOption("--" + option + " : nom de fichier vide");
  if (FinDeNom(s) != ".png") throw EErreurOption("--" + option + " : " + CiteChemin(s) + " ne se termine pas par .png");
  return s;
}

// The landscape and view keys, --hauteurs and the keys of the exports, then
// the tool's own options.
std::vector<Option> Table(TLigneCommande& l) {
  // Every callback in this table writes into the caller's l; building the table changes nothing in
  // it.
  std::vector<Option> table;
  // Keys without the option flag are left off the command line. Those flagged exportation wait for
  // the second loop, which places them after --hauteurs.
  for (const CleDescription& c : ClesDescription())
    if (c.option && !c.exportation) table.push_back(OptionDeCle(c, l));
  table.push_back({"hauteurs", "FICHIER", "écrire les altitudes ; le format suit la fin du nom : .txt (texte), "
                   ".pgm, .png, .r16 (16 bits, du plus bas 0 au plus haut 65535), .obj, .stl (maillages) ; - : texte sur la sortie standard",
                   [&l](const std::string& s) {
                     if (s.empty()) throw EErreurOption("--hauteurs : nom de fichier vide");
                     // Called for its check alone: the format it returns is dropped, and a name
                     // with an unknown ending raises here, before l.hauteurs is set. "-" passes,
                     // as text on standard output.
                     FormatDepuisNom(s);
                     l.hauteurs = s;
                   }});
  for (const CleDescription& c : ClesDescription())
    if (c.option && c.exportation) table.push_back(OptionDeCle(c, l));
  // These set the tool's own fields of l, except depuis, which assigns the whole TDescription part
  // at once. Description values already set in l are lost at that point, while output names and
  // flags stay.
  const std::vector<Option> propres = {
      {"couleurs", "FICHIER.png", "écrire les couleurs de la carte (mer comprise) en chaque point des altitudes exportées",
       [&l](const std::string& s) { l.couleurs = NomPng("couleurs", s); }},
      {"normales", "FICHIER.png",
       "écrire la carte des normales des altitudes exportées (espace tangent, vert vers le haut de l'image, OpenGL)",
       [&l](const std::string& s) { l.normales = NomPng("normales", s); }},
      {"masques", "FICHIER.png",
       "écrire les masques des altitudes exportées : rouge pente, vert altitude, bleu écoulement, alpha terre hors de la mer",
       [&l](const std::string& s) { l.masques = NomPng("masques", s); }},
      {"empreinte", "", "afficher l'empreinte des altitudes (FNV-1a 64, 16 chiffres hexadécimaux)",
       [&l](const std::string&) { l.empreinte = true; }},
      {"depuis", "FICHIER.png", "reprendre les valeurs du quelvan et de la vue d'un PNG écrit par quelvan-render ; "
       "les options qui suivent l'emportent",
       [&l](const std::string& s) { AppliquerDepuis(s, l); }},
      {"image", "FICHIER.png", "dessiner le quelvan dans une image PNG",
       [&l](const std::string& s) { l.image = NomPng("image", s); }},
      {"tour", "N",
       "avec --image : N images, l'azimut tournant de 360/N degrés depuis celui de la vue, en un PNG animé (APNG), "
       "2 à " + std::to_string(kTourMax) + " ; défaut une seule image",
       [&l](const std::string& s) {
         const int32_t n = EntierOption("tour", s);
         // 0 is refused too, although it is the field's default: there it means a single picture,
         // which is asked for by leaving the option out. 1 is refused as well, so l.tour is either
         // 0 or from 2 to kTourMax.
         if (n < 2 || n > kTourMax) throw EErreurOption("--tour : " + Cite(s) + " hors de 2 à " + std::to_string(kTourMax));
         l.tour = n;
       }},
      {"journal", "FICHIER", "avec --image : les facettes dessinées, une par ligne (pour vérification)",
       [&l](const std::string& s) {
         // An empty l.journal means that no journal was asked for, so an empty name must raise
         // here; otherwise the option would be silently ignored.
         if (s.empty()) throw EErreurOption("--journal : nom de fichier vide");
         l.journal = s;
       }},
      {"help", "", "afficher cette aide", [&l](const std::string&) { l.aide = true; }},
      {"version", "", "afficher la version", [&l](const std::string&) { l.version = true; }},
  };
  table.insert(table.end(), propres.begin(), propres.end());
  return table;
}

}  // namespace

// The tool starts from the picture's proportions (a file read by --depuis
// brings its own scale).
TLigneCommande Depart() {
  TLigneCommande l;
  // Set before any option is read, so a value read later replaces it.
  l.echelleHauteur = kEchelleImage;
  return l;
}

// Works in a fixed order: starting values, options, the bound on the regularity, then the check of
// the outputs. A bad option leaves by exception, so the caller never receives a half-read line.
TLigneCommande LireLigne(const std::vector<std::string>& arguments) {
  TLigneCommande l = Depart();
  // The table is a temporary that lives until this call returns; its callbacks fill l directly,
  // which is why no result is taken.
  AnalyserOptions(arguments, Table(l));
  // The regularity field is bounded by the iteration count, as after a construction.
  l.vue.regularite = RegulariteEffective(l.vue.regularite, l.quelvan.iter);
  // Comes after the whole line is read, so the outputs are checked with their final values,
  // whatever order the options came in.
  VerifierSorties(l);
  return l;
}

std::string AideLigne() {
  // This l is never filled from arguments; it is here because the table's callbacks need an object
  // to refer to.
  TLigneCommande l = Depart();
  std::vector<Option> table = Table(l);
  // Changes the help texts in this local table; LireLigne builds its own and uses the texts as
  // written.
  for (Option& o : table) o.aide = Message(o.aide);
  return Message("Usage : quelvan-render [OPTIONS]\n"
                 "Construit un quelvan et écrit ses altitudes ou son image.\n\n") +
         AideOptions(table);
}
