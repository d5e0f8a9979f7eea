// SPDX-License-Identifier: MIT
// The one row filter a colour picture is written with.
#pragma once

#include <cstdint>

#include "render/canvas/couleur.h"

enum class TFiltrePng { Aucun, Dessus };

// Colour pictures are deflated with run-length matches only (the fastest
// way, and as small as zlib's default on flat-shaded triangles): a run costs
// one match whatever its length, so a filtered row costs about one code per
// change between neighbouring bytes. The filter kept is the one with
// fewer changes on a sample of the rows: Dessus ("up": the row less the one
// above) where rows repeat their neighbours (triangles, the map), Aucun where
// the picture is mostly black between scattered pixels (points, lines).
TFiltrePng ChoisirFiltre(int largeur, int hauteur, const TColor* couleurs);
