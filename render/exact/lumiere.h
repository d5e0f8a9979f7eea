// SPDX-License-Identifier: MIT
// The light direction of a pass, from the light's two angles.
#pragma once

#include <cstdint>

#include "render/exact/vecteur.h"

// The unit light direction, written by every pass, read by Ombre.
extern TVecteur Lumiere;

// Lumiere from the light azimuth and elevation in degrees: the azimuth
// turned by 270 (a truncated remainder, so it may stay negative), the
// cosine and sines of the angles stored in single precision, then the
// vector divided by its Norme.
void CalculerLumiere(int16_t lazimut, int16_t lelevation);
