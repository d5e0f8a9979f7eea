// The triangle, the renderers' hot path: fill and outline in one call.
#pragma once

#include "render/canvas/raster_cible.h"

// Exactly RemplirPolygone then TracerContour on the three points (same pixels,
// same order of colours), with a tight path for small triangles: integer edge
// functions over the bounding box clipped to the bitmap, no allocation.
void DessinerTriangle(const RasterCible& c, const TPoint* p, TColor brosse, TColor plume);

// The fill alone, exactly RemplirPolygone(c, p, 3, couleur).
void RemplirTriangle(const RasterCible& c, const TPoint* p, TColor couleur);
