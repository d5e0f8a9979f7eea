// SPDX-License-Identifier: MIT
// A triangle filled and outlined in one colour.
#pragma once

#include "render/canvas/couleur.h"
#include "render/canvas/rectangle.h"

// Pen and brush alike: what a perspective pass draws, a strip of them at a time.
struct TTriangleUni {
  TPoint p[3];
  TColor couleur;
};
