// SPDX-License-Identifier: MIT
// The exports' height scale: how many grid steps one height unit makes, as an exact decimal.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The ratio is millioniemes / 10^6: a decimal of at most six places, so that
// a scaled height is formed exactly (a whole height below 2^24 times at most
// 10^8 stays below 2^53) and its text in an OBJ file is its exact value.
struct TEchelleHauteur {
  int64_t millioniemes = 1000000;

  bool operator==(const TEchelleHauteur&) const = default;
  // h x the ratio, in double: the product exact, one rounding in the quotient
  // (so that the ratio 1 gives h itself).
  double Appliquer(double h) const { return h * static_cast<double>(millioniemes) / 1e6; }
};

inline constexpr TEchelleHauteur kEchelleUnite{1000000};
// The renderers draw one grid step as ten height units: the picture's proportions.
inline constexpr TEchelleHauteur kEchelleImage{100000};
// Bounds of the ratio: 0.01 to 100. Heights as grown stay far below 2^17, so
// even at 0.01 the wall of a solid (at least a height unit) stays many
// single-precision steps tall.
inline constexpr int64_t kEchelleHauteurMin = 10000;
inline constexpr int64_t kEchelleHauteurMax = 100000000;

// "0.1", "1", "2.5": the exact decimal, no trailing zero, no exponent.
std::string TexteEchelleHauteur(TEchelleHauteur e);

// Digits, optionally a point and one to six digits ("2", "0.25", "10.0"),
// within the bounds; nothing otherwise.
std::optional<TEchelleHauteur> LireEchelleHauteur(const std::string& texte);

// The same as typed in a field: spaces around it, a decimal comma or point.
std::optional<TEchelleHauteur> LireEchelleTapee(std::string texte);

// A whole height h (|h| < 2^24) times the ratio as an exact decimal
// ("-12.3", "88"): the vertex heights of an OBJ file. Writes at most
// kChiffresEchelle characters from sortie, returns the end.
inline constexpr int kChiffresEchelle = 24;
char* DecimalEchelle(int64_t h, TEchelleHauteur e, char* sortie);
