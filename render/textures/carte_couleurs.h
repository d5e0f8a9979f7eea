// SPDX-License-Identifier: MIT
// The colour map: the map renderer's colour of every grid point, sea included.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "render/source_vue.h"

#include "terrain/carre_hauteurs.h"

// One colour value per point of hauteurs (the landscape in use, or its
// refinement by affinage levels, whose heights are 2^affinage times finer),
// row 0 first: what the map renderer paints a square of that height with
// the sea on or off at niveauMer (cut to 16 bits, as a pass cuts it), on the
// scale it takes (the extremes of all of Surface, or the range etendue a
// picture recorded, the sea surface as top when the sea is on), both counted
// 2^affinage times finer. Prepares Surface for that sea first, as a pass would.
// The scale CarteCouleurs takes when it is given none: the extremes of all
// of Surface once prepared for that sea (before the sea surface replaces
// the top). Prepares Surface as a pass would.
TEtendueCarte EtendueCouleurs(bool mer, int32_t niveauMer);

std::vector<uint32_t> CarteCouleurs(const CarreHauteurs& hauteurs, int affinage, bool mer, int32_t niveauMer,
                                    const std::optional<TEtendueCarte>& etendue = std::nullopt);
