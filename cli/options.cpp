// SPDX-License-Identifier: MIT
// Option table parsing with messages that name the faulty option.
#include "cli/options.h"

#include <charconv>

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

int32_t EntierOption(const std::string& nom, const std::string& texte) {
  const char* debut = texte.data();
  const char* fin = debut + texte.size();
  if (debut != fin && *debut == '+' && debut + 1 != fin && debut[1] != '-') ++debut;
  int32_t valeur = 0;
  const auto [p, ec] = std::from_chars(debut, fin, valeur);
  if (debut == fin || ec != std::errc() || p != fin)
    throw EErreurOption("--" + nom + " : " + Cite(texte) + " n'est pas un nombre entier sur 32 bits");
  return valeur;
}

uint32_t NaturelOption(const std::string& nom, const std::string& texte) {
  uint32_t valeur = 0;
  const char* debut = texte.data();
  const char* fin = debut + texte.size();
  const auto [p, ec] = std::from_chars(debut, fin, valeur);
  if (debut == fin || *debut < '0' || *debut > '9' || ec != std::errc() || p != fin)
    throw EErreurOption("--" + nom + " : « " + texte + " » n'est pas un entier de 0 à 4294967295");
  return valeur;
}

int ChoixOption(const std::string& nom, const std::string& texte, const std::vector<std::string>& mots) {
  std::string liste;
  for (size_t i = 0; i < mots.size(); ++i) {
    if (mots[i] == texte) return static_cast<int>(i);
    liste += (i ? "|" : "") + mots[i];
  }
  throw EErreurOption("--" + nom + " : " + Cite(texte) + " n'est pas l'un de " + liste);
}
