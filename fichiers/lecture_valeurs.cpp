// SPDX-License-Identifier: MIT
// Whole numbers and words read strictly, the message naming the key.
#include "fichiers/lecture_valeurs.h"

#include <charconv>
#include <cstdint>

#include "fichiers/raison_systeme.h"

namespace {

// A whole number in decimal, with an optional sign before its first digit
// ("+5", "-0"): the one reading of every whole-number value. False for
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
