// SPDX-License-Identifier: MIT
// How a spin edit reads its text and keeps its value within its bounds.
#pragma once

#include <cstdint>
#include <string>

// The text as a signed 32-bit whole number in decimal: leading spaces,
// at most one sign, then digits only. Anything else (empty text, a lone sign,
// a decimal separator, a trailing blank, a letter, a number beyond 32 bits)
// gives minValue.
int32_t NombreDuTexte(const std::string& texte, int32_t minValue);

// v cut to minValue..maxValue; both bounds 0 means unbounded. Equal bounds
// stay bounded to their one value. Should the lower bound pass the upper,
// the lower bound wins, so the result is still one well-defined value.
int32_t BornerSpin(int32_t v, int32_t minValue, int32_t maxValue);

// v + pas (pas of at most 32-bit magnitude), held at the 32-bit range
// instead of wrapping.
int32_t AjouterSature(int32_t v, int64_t pas);
