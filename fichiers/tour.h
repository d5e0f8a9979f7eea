// SPDX-License-Identifier: MIT
// The turntable: the view turned round in equal steps, as one animated PNG.
#pragma once

#include <cstdint>
#include <vector>

#include <string>

#include "fichiers/description.h"
#include "fichiers/png.h"

inline constexpr int kTourMax = 360;    // a whole degree between frames at least
inline constexpr int kDelaiTourMs = 40;  // 25 frames a second

// The azimuth of frame k of n: azimut + R(360 k / n), halves to even, brought
// back within -360..360 by taking a turn off.
int32_t AzimutTour(int32_t azimut, int k, int n);

// Draws images pictures of the landscape already built, frame k with the
// azimuth AzimutTour(d.vue.azimut, k, images) and every other value of d,
// each pass from the random state Graine holds now (so that each frame is
// the picture --azimut would draw alone), and writes them to chemin as an
// APNG with the given text chunks (the first frame's). Raises the pass's
// EErreur or the write's EErreurEcriture; the file appears complete or not
// at all.
void EcrireTour(const TDescription& d, const std::string& chemin, int images, const std::vector<TexteFichier>& textes);
