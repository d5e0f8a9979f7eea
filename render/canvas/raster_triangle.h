// SPDX-License-Identifier: MIT
// The triangle, the renderers' hot path: fill and outline in one call.
#pragma once

#include "render/canvas/raster_cible.h"

// Exactly RemplirPolygone then TracerContour on the three points (same pixels,
// same order of colours), with a tight path for small triangles: integer edge
// functions over the bounding box clipped to the bitmap, no allocation.
void DessinerTriangle(const TRasterCible& c, const TPoint* p, TColor brosse, TColor plume);

// DessinerTriangle's own fill: exactly RemplirPolygone(c, p, 3, couleur)
// when every point lies within the range its edge functions hold (then
// true), nothing otherwise (false: the general path must fill). It leaves
// the changed area to the caller.
// DessinerTriangle(c, t[i].p, t[i].couleur, t[i].couleur) for each in order.
void DessinerTrianglesUnis(const TRasterCible& c, const TTriangleUni* t, size_t n);

bool RemplirTriangleSur(const TRasterCible& c, const TPoint* p, TColor couleur);
