// SPDX-License-Identifier: MIT
// The sea pass: Surface from Altitudes, negated and optionally flooded.
#pragma once

#include <cstdint>

// Rewrites rows and columns 0..Taille of Surface: -max(height, niveau) with
// the sea on, -height with it off.
void PreparerSurface(bool mer, int16_t niveau);
