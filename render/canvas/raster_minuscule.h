// SPDX-License-Identifier: MIT
// Triangles a few pixels across, drawn from tables of every such case.
#pragma once

#include <cstddef>

#include "render/canvas/raster_cible.h"
#include "render/canvas/triangle_uni.h"

// Draws the triangle p exactly as RemplirPolygone then TracerContour would
// (brush, then pen) when its points fit a block of 3 x 5 pixels whose corner
// is (xMin, yMin) and that block, widened by one column, lies inside the
// bitmap; otherwise draws nothing and returns false. Does not widen the
// changed area.
bool DessinerMinuscule(const TRasterCible& c, const TPoint* p, int32_t xMin, int32_t yMin,
                       int32_t xMax, int32_t yMax, TColor brosse, TColor plume);

// t[0 .. n-1] in order, each of one colour for pen and brush: the tiny ones
// as DessinerMinuscule draws them, their boxes widening *zone; the others by
// autre(c, p, couleur).
// With AVX-512 where the processor has it, the tiny ones' pixels stored
// under a mask; else, and here always, by blending four pixels of a row with
// what they held: the same pixels.
void DessinerMinusculesUnis(const TRasterCible& c, const TTriangleUni* t, size_t n, TRect* zone,
                            void (*autre)(const TRasterCible&, const TPoint*, TColor));
void DessinerMinusculesUnisParMelange(const TRasterCible& c, const TTriangleUni* t, size_t n, TRect* zone,
                                      void (*autre)(const TRasterCible&, const TPoint*, TColor));
