// SPDX-License-Identifier: MIT
// Fuzzes the zoom text's conversion to a real against the C library's reading.
#include <cerrno>
#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "render/exact/erreur.h"
#include "render/exact/str_to_float.h"

namespace {

[[noreturn]] void Echec(const std::string& texte, const char* quoi) {
  std::fprintf(stderr, "fuzz_str_to_float: \"%s\": %s\n", texte.c_str(), quoi);
  std::abort();
}

enum class Issue { Valeur, Conversion, Depassement };

Issue Convertir(const std::string& texte, char separateur, float& valeur) {
  try {
    valeur = StrToFloat(texte, separateur);
  } catch (const EConversion& e) {
    // what() stops at a NUL byte, which no edit box holds.
    if (texte.find('\0') == std::string::npos && e.what() != "'" + texte + "' is not a valid floating point value")
      Echec(texte, "wrong conversion message");
    return Issue::Conversion;
  } catch (const EDepassement& e) {
    if (std::string(e.what()) != "Floating point overflow") Echec(texte, "wrong overflow message");
    return Issue::Depassement;
  }
  // Any other exception escapes and ends the run as a crash.
  if (!std::isfinite(valeur)) Echec(texte, "result not finite");
  return Issue::Valeur;
}

// The text in the C library's terms: blanks, sign, digits, separator and
// exponent only, the separator made a point. False for anything else, so
// that hexadecimal, "nan" and "inf" are left to the other checks.
bool TexteSimple(const std::string& texte, char separateur, std::string& c) {
  c = texte;
  for (char& ch : c) {
    if (ch == separateur) ch = '.';
    else if (ch == '.') return false;  // a point that is not the separator
    else if (!(ch == ' ' || ch == '+' || ch == '-' || ch == 'e' || ch == 'E' || (ch >= '0' && ch <= '9')))
      return false;
  }
  return true;
}

}  // namespace

// Byte 0 chooses the separator, bytes 1..4 a float to write and read back,
// the rest is a text to convert.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  if (taille < 5) return 0;
  const char separateur = (donnees[0] & 1) ? ',' : '.';
  float f = 0.0f;
  std::memcpy(&f, donnees + 1, 4);

  // Any finite float written with nine significant digits reads back exactly.
  if (std::isfinite(f)) {
    char tampon[64];
    std::snprintf(tampon, sizeof tampon, "%.9g", static_cast<double>(f));
    std::string ecrit = tampon;
    for (char& ch : ecrit)
      if (ch == '.') ch = separateur;
    float relu = 0.0f;
    if (Convertir(ecrit, separateur, relu) != Issue::Valeur || relu != f) Echec(ecrit, "float does not read back");
  }

  const std::string texte(reinterpret_cast<const char*>(donnees + 5), taille - 5);
  float v = 0.0f;
  const Issue issue = Convertir(texte, separateur, v);
  std::string c;
  if (!TexteSimple(texte, separateur, c)) return 0;
  // Compare with strtold and strtof over the whole text (leading and
  // trailing blanks aside).
  size_t debut = c.find_first_not_of(' ');
  size_t fin = c.find_last_not_of(' ');
  if (debut == std::string::npos) {
    if (issue != Issue::Conversion) Echec(texte, "blank text accepted");
    return 0;
  }
  const std::string coeur = c.substr(debut, fin - debut + 1);
  char* reste = nullptr;
  errno = 0;
  const long double x = std::strtold(coeur.c_str(), &reste);
  if (*reste != '\0' || coeur[0] == ' ') return 0;  // the C library does not take it whole
  const float parFloat = std::strtof(coeur.c_str(), nullptr);
  const bool dehors = std::fabs(x) > static_cast<long double>(FLT_MAX);
  switch (issue) {
    case Issue::Valeur:
      if (v != static_cast<float>(x) && v != parFloat) Echec(texte, "value differs from the C library's");
      if (dehors && std::fabs(v) != FLT_MAX) Echec(texte, "a value beyond single precision accepted");
      break;
    case Issue::Depassement:
      if (std::fabs(x) < static_cast<long double>(FLT_MAX)) Echec(texte, "overflow raised for a value in range");
      break;
    case Issue::Conversion:
      if (std::isfinite(x) && !dehors) Echec(texte, "a number refused");
      break;
  }
  return 0;
}
