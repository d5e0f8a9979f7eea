// SPDX-License-Identifier: MIT
// The pass's memory of shades against each facet shaded afresh, with rounded
// heights of every kind side by side, whole and beyond the whole-number form.
#include <gtest/gtest.h>

#include <cstdint>

#include "faux_vue.h"
#include "render/perspective/colonne.h"
#include "render/perspective/ombres.h"
#include "render/perspective/vue.h"
#include "terrain/grille.h"

namespace {

using OmbresMemorisees = Rendu;

// Heights beyond 2^24 differ by a few units within a cell as small ones do:
// a memory that took a pair of them for a whole-number pair would give such
// a cell the shade of a flat or gentle one.
TEST_F(OmbresMemorisees, EveryFacetHasItsOwnShade) {
  // Rows 0 to 31 beyond the whole-number form, the others small, both uneven.
  GrillePlate(64, 0);
  for (int r = 0; r <= Taille; ++r)
    for (int c = 0; c <= Taille; ++c)
      Surface[r][c] = r < 32 ? 3.0e7f + 8.0f * static_cast<float>((r * c) % 5) - (c % 7 == 0 ? 2.0e7f : 0.0f)
                             : static_cast<float>((r * 3 + c * 5) % 9 - 4);
  ++GenerationSurface;
  for (const float azimut : {30.0f, 200.0f}) {
    SCOPED_TRACE(azimut);
    const TVue vue = PreparerVue(6, azimut, 30, 1, 160, 120);
    ASSERT_GE(vue.S, 1);
    Lumiere = {0.3f, 0.6f, 0.74f};
    TOmbres ombres(vue.S);
    TColonne bord, milieu;
    const int n = Taille / vue.S;
    int memoires = 0;
    for (int c = vue.S; c <= Taille; c += vue.S) {
      bord.Viser(c - vue.S);
      milieu.Viser(c);
      bord.Jusqua(vue, n);
      milieu.Jusqua(vue, n);
      for (int k = 1; k <= n; ++k) {
        ASSERT_EQ(ombres.Triangle1(bord, milieu, k), OmbreFacette(bord, k - 1, bord, k, milieu, k, vue.S))
            << c << ' ' << k;
        ASSERT_EQ(ombres.Triangle2(bord, milieu, k), OmbreFacette(bord, k - 1, milieu, k, milieu, k - 1, vue.S))
            << c << ' ' << k;
        memoires += bord.h[k - 1] != TColonne::kHorsEntier;
      }
    }
    EXPECT_GT(memoires, 100);  // the memory was used, not only the literal form
  }
}

}  // namespace
