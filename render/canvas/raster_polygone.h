// SPDX-License-Identifier: MIT
// Any polygon: the even-odd fill of pixel centres and the closed outline.
#pragma once

#include "render/canvas/raster_cible.h"

// Fills the pixels whose centres (x + 1/2, y + 1/2) lie inside the polygon by
// the even-odd rule: a centre is inside when a ray from it towards -x crosses
// the edges an odd number of times, an edge passing exactly through the centre
// counting as crossed. With whole-number vertices no centre lies on a
// horizontal edge or a vertex, so this is the top-left rule: a centre on a left
// edge is inside, on a right edge outside. Points on one line enclose nothing.
// Works for any int32 coordinates; the time spent is that of the visible rows.
void RemplirPolygone(const TRasterCible& c, const TPoint* p, int n, TColor couleur);

// The closed outline: every edge p[i] -> p[i+1] (the last back to p[0]) by the
// segment rule, and every vertex, so points on one line show as that line and
// coinciding points as one pixel.
void TracerContour(const TRasterCible& c, const TPoint* p, int n, TColor couleur);
