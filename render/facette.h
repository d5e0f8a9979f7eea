// SPDX-License-Identifier: MIT
// One drawing step of a perspective pass, as kept in the facet journal.
#pragma once

#include <vector>

#include "render/canvas/bitmap.h"
#include "render/canvas/couleur.h"

// A triangle (n = 3) or a single pixel (n = 1, in p[0]) in the colour it was
// drawn with; a journal lists them in drawing order.
struct TFacette {
  TColor couleur = clBlack;
  int n = 0;
  TPoint p[3]{};
};

using TJournal = std::vector<TFacette>;
