// SPDX-License-Identifier: MIT
// Converting a text to a single-precision real, as the zoom field is read.
#include "render/exact/str_to_float.h"

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>

#include "render/exact/erreur.h"

namespace {

bool Chiffre(char c) { return c >= '0' && c <= '9'; }

// The C locale, whatever the program's own: the separator is ours to choose.
locale_t LocaleC() {
  static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
  return c;
}

// The number part of the text in the C library's terms (point as separator),
// or false if the text is not blanks, sign, digits, one separator and an
// optional exponent with at least one digit.
bool Normaliser(const std::string& texte, char separateur, std::string& nombre) {
  size_t i = 0;
  const size_t n = texte.size();
  auto blancs = [&] {
    while (i < n && texte[i] == ' ') ++i;
  };
  blancs();
  if (i < n && (texte[i] == '+' || texte[i] == '-')) nombre += texte[i++];
  size_t chiffres = 0;
  while (i < n && Chiffre(texte[i])) nombre += texte[i++], ++chiffres;
  if (i < n && texte[i] == separateur) {
    nombre += '.';
    ++i;
    while (i < n && Chiffre(texte[i])) nombre += texte[i++], ++chiffres;
  }
  if (chiffres == 0) return false;
  if (i < n && (texte[i] == 'e' || texte[i] == 'E')) {
    nombre += 'e';
    ++i;
    if (i < n && (texte[i] == '+' || texte[i] == '-')) nombre += texte[i++];
    size_t exposant = 0;
    while (i < n && Chiffre(texte[i])) nombre += texte[i++], ++exposant;
    if (exposant == 0) return false;
  }
  blancs();
  return i == n;
}

}  // namespace

float StrToFloat(const std::string& texte, char separateur) {
  std::string nombre;
  if (!Normaliser(texte, separateur, nombre)) {
    throw EConversion("'" + texte + "' is not a valid floating point value");
  }
  // strtof rounds the decimal value correctly, once, to single precision.
  const float valeur = strtof_l(nombre.c_str(), nullptr, LocaleC());
  if (std::isinf(valeur)) throw EDepassement();
  return valeur;
}
