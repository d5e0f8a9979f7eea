// SPDX-License-Identifier: MIT
// Triangles a few pixels across, drawn from tables of every such case.
#pragma once

#include "render/canvas/raster_cible.h"

// Draws the triangle p exactly as RemplirPolygone then TracerContour would
// (brush, then pen) when its points fit a block of 3 x 5 pixels whose corner
// is (xMin, yMin) and that block, widened by one column, lies inside the
// bitmap; otherwise draws nothing and returns false. Does not widen the
// changed area.
bool DessinerMinuscule(const TRasterCible& c, const TPoint* p, int32_t xMin, int32_t yMin,
                       int32_t xMax, int32_t yMax, TColor brosse, TColor plume);

// The same for a triangle whose pen and brush share one colour.
bool DessinerMinusculeUni(const TRasterCible& c, const TPoint* p, int32_t xMin, int32_t yMin,
                          int32_t xMax, int32_t yMax, TColor couleur);
