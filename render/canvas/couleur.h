// SPDX-License-Identifier: MIT
// Colour values as the program stores them: red + 256 * green + 65536 * blue.
#pragma once

#include <cstdint>

using TColor = uint32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clGreen = 0x008000;  // red 0, green 128, blue 0
inline constexpr TColor clBlue = 0xFF0000;   // pure blue

inline constexpr TColor Vert(int niveau) { return static_cast<TColor>(niveau) * 256u; }
inline constexpr TColor Bleu(int niveau) { return static_cast<TColor>(niveau) * 65536u; }
