// SPDX-License-Identifier: MIT
// A small picture of one landscape, drawn aside from the one in use.
#pragma once

#include <QImage>
#include <cstdint>
#include <functional>

#include "fichiers/description.h"

inline constexpr int kLargeurVignette = 148;  // a quarter of the designed image, each way
inline constexpr int kHauteurVignette = 110;
inline constexpr int32_t kRegulariteVignette = 6;  // at most 64 cells a side: enough for 148 pixels

// The description of a thumbnail: the landscape numero with the iteration
// count and altitude given, seen with the angles, sea and light of vue, in
// shaded triangles at the automatic zoom scaled to the thumbnail, eroded as
// erosion says.
TDescription DescriptionVignette(int32_t numero, int32_t iter, int32_t altitude, const OptionsVue& vue,
                                 const TErosion& erosion = {});

// Builds and draws the landscape of a description (its pass starting from
// its random state when it gives one), then puts the shared state back as it was
// (grids, parameters, random source, light, stop flag): the landscape in use
// and its next pass are untouched. Raises the pass's EErreur.
QImage Vignette(const TDescription& description);

// The same without putting anything back: for a caller that keeps the
// shared state aside itself (TEtatGarde) over many pictures. suivre, given,
// is asked after each erosion step; once it says no, nothing is drawn and
// the image is null.
QImage DessinerAPart(const TDescription& description, const std::function<bool(int)>& suivre = {});
