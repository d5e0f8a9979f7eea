// SPDX-License-Identifier: MIT
// The colours of a run of points: each a sea draw or its first triangle's shade, in order.
#pragma once

#include "render/canvas/couleur.h"
#include "render/perspective/colonne.h"
#include "render/perspective/ombres.h"

// couleurs[k - debut] for the cells k = debut .. fin of a strip: a sea draw
// (Graine) where the test corner P2 lies on or above `plan`, else the green of
// the first triangle's shade. The draws are made in the cells' order; a
// shade that raises leaves Graine with the draws of the cells before it.
// Eight cells at a time with AVX2 where the processor has it.
void CouleursPoints(const TColonne& bord, const TColonne& milieu, int debut, int fin, float plan, TOmbres& ombres,
                    TColor* couleurs);

// The same, one cell at a time: what CouleursPoints does elsewhere, and what
// its eight-cell form is tested against.
void CouleursPointsUnParUn(const TColonne& bord, const TColonne& milieu, int debut, int fin, float plan,
                           TOmbres& ombres, TColor* couleurs);
