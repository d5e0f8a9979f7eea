// SPDX-License-Identifier: MIT
// Option table parsing with messages that name the faulty option.
#include "cli/options.h"

#include <charconv>
#include <cstdint>

#include "fichiers/raison_systeme.h"

void AnalyserOptions(const std::vector<std::string>& arguments, const std::vector<Option>& table) {
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& mot = arguments[i];
    if (mot.size() < 3 || mot.compare(0, 2, "--") != 0)
      throw EErreurOption("argument inattendu " + Cite(mot));
    std::string nom = mot.substr(2);
    std::string valeur;
    bool valeurJointe = false;
    if (const auto egal = nom.find('='); egal != std::string::npos) {
      valeur = nom.substr(egal + 1);
      nom.resize(egal);
      valeurJointe = true;
    }
    const Option* option = nullptr;
    for (const Option& o : table)
      if (o.nom == nom) option = &o;
    if (!option) throw EErreurOption("option inconnue --" + SansControle(nom));
    if (option->argument.empty()) {
      if (valeurJointe) throw EErreurOption("--" + SansControle(nom) + " ne prend pas de valeur");
    } else if (!valeurJointe) {
      if (i + 1 >= arguments.size()) throw EErreurOption("--" + SansControle(nom) + " : valeur manquante");
      valeur = arguments[++i];
    }
    option->lire(valeur);
  }
}

std::string AideOptions(const std::vector<Option>& table) {
  std::string texte;
  for (const Option& o : table) {
    std::string tete = "  --" + o.nom + (o.argument.empty() ? "" : " " + o.argument);
    if (tete.size() < 30) tete.resize(30, ' ');
    else tete += "\n" + std::string(30, ' ');
    texte += tete + o.aide + "\n";
  }
  return texte;
}

namespace {

// A whole number in decimal, with an optional sign before its first digit
// ("+5", "-0"): the one reading of every whole-number option. False for
// anything else, or beyond 64 bits.
bool Decimal(const std::string& texte, int64_t& valeur) {
  const char* debut = texte.data();
  const char* fin = debut + texte.size();
  if (debut != fin && *debut == '+') ++debut;  // from_chars takes "-" only
  if (debut == fin || (*debut == '-' && debut != texte.data())) return false;
  const auto [p, ec] = std::from_chars(debut, fin, valeur);
  return ec == std::errc() && p == fin;
}

}  // namespace

int32_t EntierOption(const std::string& nom, const std::string& texte) {
  int64_t valeur = 0;
  if (!Decimal(texte, valeur) || valeur < INT32_MIN || valeur > INT32_MAX)
    throw EErreurOption("--" + nom + " : " + Cite(texte) + " n'est pas un nombre entier sur 32 bits");
  return static_cast<int32_t>(valeur);
}

uint32_t NaturelOption(const std::string& nom, const std::string& texte) {
  int64_t valeur = 0;
  if (!Decimal(texte, valeur) || valeur < 0 || valeur > UINT32_MAX)
    throw EErreurOption("--" + nom + " : " + Cite(texte) + " n'est pas un entier de 0 à 4294967295");
  return static_cast<uint32_t>(valeur);
}

int ChoixOption(const std::string& nom, const std::string& texte, const std::vector<std::string>& mots) {
  std::string liste;
  for (size_t i = 0; i < mots.size(); ++i) {
    if (mots[i] == texte) return static_cast<int>(i);
    liste += (i ? "|" : "") + mots[i];
  }
  throw EErreurOption("--" + nom + " : " + Cite(texte) + " n'est pas l'un de " + liste);
}
