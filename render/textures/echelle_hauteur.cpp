// SPDX-License-Identifier: MIT
// The height scale's text, read and written exactly, and scaled heights as exact decimals.
#include "render/textures/echelle_hauteur.h"

#include <charconv>

namespace {

// The magnitude v / 10^6, its fraction cut of trailing zeros.
char* Decimal(uint64_t v, char* o) {
  o = std::to_chars(o, o + 20, v / 1000000).ptr;
  uint64_t fraction = v % 1000000;
  if (fraction == 0) return o;
  *o++ = '.';
  // Stops once the remainder is zero, so no trailing zero is written while leading ones stay:
  // 50000 gives "05", 250000 gives "25".
  for (uint64_t poids = 100000; fraction; poids /= 10) {
    *o++ = static_cast<char>('0' + fraction / poids);
    fraction %= poids;
  }
  return o;
}

}  // namespace

std::string TexteEchelleHauteur(TEchelleHauteur e) {
  char t[kChiffresEchelle];
  return std::string(t, Decimal(static_cast<uint64_t>(e.millioniemes), t));
}

std::optional<TEchelleHauteur> LireEchelleHauteur(const std::string& texte) {
  const size_t point = texte.find('.');
  const std::string entier = texte.substr(0, point);
  const std::string fraction = point == std::string::npos ? "" : texte.substr(point + 1);
  const auto chiffres = [](const std::string& s) {
    for (const char c : s)
      if (c < '0' || c > '9') return false;
    return true;
  };
  // The length limits come before stoll, which therefore cannot throw or overflow; a sign or a
  // second point fails the digit test, and "2." fails the last one.
  if (entier.empty() || entier.size() > 4 || !chiffres(entier) || !chiffres(fraction) || fraction.size() > 6 ||
      (point != std::string::npos && fraction.empty()))
    return std::nullopt;
  // Summed in whole millionths, with no binary rounding: "2.5" gives 2000000 + 5 * 100000 =
  // 2500000.
  int64_t m = std::stoll(entier) * 1000000;
  int64_t poids = 100000;
  for (const char c : fraction) {
    m += (c - '0') * poids;
    poids /= 10;
  }
  if (m < kEchelleHauteurMin || m > kEchelleHauteurMax) return std::nullopt;
  return TEchelleHauteur{m};
}

std::optional<TEchelleHauteur> LireEchelleTapee(std::string texte) {
  const char* const blancs = " \t\n\v\f\r";
  texte.erase(0, texte.find_first_not_of(blancs));
  // On blank text npos + 1 wraps to 0, which leaves the string empty for LireEchelleHauteur to
  // refuse.
  texte.erase(texte.find_last_not_of(blancs) + 1);
  // Only the first comma changes, so "1,234.5" becomes "1.234.5" and is refused.
  if (const size_t virgule = texte.find(','); virgule != std::string::npos) texte[virgule] = '.';
  return LireEchelleHauteur(texte);
}

char* DecimalEchelle(int64_t h, TEchelleHauteur e, char* o) {
  const int64_t p = h * e.millioniemes;
  // The sign is written apart because a zero whole part would lose it: -5 at 100000 millionths
  // gives "-0.5".
  if (p < 0) *o++ = '-';
  return Decimal(static_cast<uint64_t>(p < 0 ? -p : p), o);
}
