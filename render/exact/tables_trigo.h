// SPDX-License-Identifier: MIT
// The cosines and sines of the whole degrees 0..360 the view and the light take.
#pragma once

namespace tables_trigo {

// Entry d of the view's: the extended cosine and sine of the angle
// 3.1415926 * d / 180 (extended, then stored as a double), stored as doubles.
extern const double kCosVue[361];
extern const double kSinVue[361];
// Entry d of the light's: the extended cosine and sine of the extended
// angle d * 3.1415926 / 180, stored as singles.
extern const float kCosLumiere[361];
extern const float kSinLumiere[361];

}  // namespace tables_trigo
