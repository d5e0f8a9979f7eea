// SPDX-License-Identifier: MIT
// Points written straight into a frame, in order, with the box of those that land in it.
#pragma once

#include <cstdint>

#include "render/canvas/couleur.h"
#include "render/canvas/rectangle.h"
#include "render/exact/ecran.h"

// The points ecran[0 .. n - 1] in couleurs[0 .. n - 1], in that order: those
// inside the largeur x hauteur frame (image, row by row) written into it.
// Returns the box of those written (empty for none).
TRect EcrirePoints(const TEcran* ecran, const TColor* couleurs, int n, TColor* image, uint32_t largeur,
                   uint32_t hauteur);

// The same, one point at a time: what EcrirePoints does where the processor
// has no AVX2, and what its eight-point form is tested against.
TRect EcrirePointsUnParUn(const TEcran* ecran, const TColor* couleurs, int n, TColor* image, uint32_t largeur,
                          uint32_t hauteur);
