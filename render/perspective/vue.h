// SPDX-License-Identifier: MIT
// The perspective view set-up: the quantities a perspective pass fixes when it starts.
#pragma once

#include <cstdint>

#include "render/exact/grandeurs_vue.h"

// From the renderer's parameters, Taille and the image size (W x H). The
// angles are 3.1415926 * degrees / 180 in extended precision stored as
// doubles; cosa, sina and sine are the extended-precision cosine and sines
// of those doubles, stored as doubles.
TVue PreparerVue(int16_t reg, float azimut, float elevation, float g, int largeur, int hauteur);
