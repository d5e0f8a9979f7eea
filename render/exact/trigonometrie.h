// SPDX-License-Identifier: MIT
// Sine and cosine in extended precision as the view and the light take them.
#pragma once

#include <cstdint>

#include "render/exact/etendu.h"

// The decimal approximation of pi every angle is turned into radians with,
// 3.1415926 rounded to 64 bits.
Etendu PiDecimal();

// The extended cosine and sine of x. The processor's give 0 outside their
// argument range (|x| >= 2^63), and so do these. Within it they are a series
// on the reduced argument in the software type: within a few units of the
// last place, the same on every machine. The angles the program takes (whole
// degrees, below) come from tables of the x87 library's own values instead.
Etendu CosEtendu(const Etendu& x);
Etendu SinEtendu(const Etendu& x);

// The view's angle of a number of degrees, 3.1415926 * degrees / 180 in
// extended precision stored as a double, and its extended cosine and sine
// stored as doubles.
double RadiansVue(float degres);
struct TCosSinVue {
  double cos = 0, sin = 0;
};
TCosSinVue CosSinVue(float degres);

// The light's: the extended angle degrees * 3.1415926 / 180 and its
// extended cosine and sine stored as singles.
Etendu RadiansLumiere(int32_t degres);
struct TCosSinLumiere {
  float cos = 0, sin = 0;
};
TCosSinLumiere CosSinLumiere(int32_t degres);
