// SPDX-License-Identifier: MIT
// Whole numbers and words read strictly, the message naming the key.
#include "fichiers/lecture_valeurs.h"

#include <charconv>

#include "fichiers/raison_systeme.h"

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
