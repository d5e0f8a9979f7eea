// SPDX-License-Identifier: MIT
// A column projected two rows at a time against the extended-precision form
// as written, point by point, ties and far-out zooms included; and four rows
// at a time (where the processor can) against two.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "render/exact/projection_paire.h"
#include "render/perspective/vue.h"
#include "terrain/grille.h"
#include "tests/render/reel_uniforme.h"

namespace {

// The four-lane form of the same column gives what the two-lane one gave
// (ecran, heights read, rounded heights), and writes nothing past row n.
void VerifierQuatreVoies(const TProjectionPaire& colonne, const TVue& v, int n, const std::vector<TEcran>& ecran,
                         const std::vector<float>& lues, const std::vector<int32_t>& arrondis) {
#ifdef QUELVAN_QUATRE_RANGS
  if (!QuatreVoiesDisponibles()) return;
  const size_t taille = static_cast<size_t>(n) + 2;
  std::vector<TEcran> ecran4(taille, TEcran{7, 7});
  std::vector<float> surface4(taille, 7.0f);
  std::vector<int32_t> arrondis4(taille, 7);
  colonne.ColonneQuatre(v, n, ecran4.data(), surface4.data(), arrondis4.data(), Surface);
  for (int k = 0; k <= n; ++k) {
    ASSERT_EQ(ecran4[k].X, ecran[k].X) << "k " << k << " n " << n;
    ASSERT_EQ(ecran4[k].Y, ecran[k].Y) << "k " << k << " n " << n;
    ASSERT_EQ(surface4[k], lues[k]) << "k " << k;
    ASSERT_EQ(arrondis4[k], arrondis[k]) << "k " << k << " h " << lues[k];
  }
  EXPECT_EQ(ecran4[n + 1].X, 7);
  EXPECT_EQ(ecran4[n + 1].Y, 7);
  EXPECT_EQ(surface4[n + 1], 7.0f);
  EXPECT_EQ(arrondis4[n + 1], 7);
#else
  (void)colonne, (void)v, (void)n, (void)ecran, (void)lues, (void)arrondis;
#endif
}

}  // namespace

TEST(ProjectionPaire, EqualsTheExtendedFormOnWholeAndPartColumns) {
  std::mt19937_64 alea(20261219);
  // Zooms that make exact halves, the automatic ones, and far out ones.
  static const float zooms[] = {180, 45, 11.25f, 2.8125f, 0.703125f, 0.5f, 1, 2, 0, -1, -0.5f, 3.7f,
                                1e-30f, 1e5f, 1e30f, FLT_MAX, -FLT_MAX, 0.1f, 1.5f, 0.125f, 8};
  for (int vue = 0; vue < 3000; ++vue) {
    const int16_t iter = static_cast<int16_t>(std::uniform_int_distribution<int>(1, 9)(alea));
    Taille = static_cast<int16_t>(1 << iter);
    const int16_t reg = static_cast<int16_t>(std::uniform_int_distribution<int>(1, iter)(alea));
    const bool plat = vue % 4 == 0;  // straight views: cos 1, sin 0, exact ties
    const int azimut = plat ? 90 * (vue % 5) : std::uniform_int_distribution<int>(-360, 360)(alea);
    const int elevation = plat ? (vue % 8 ? 0 : 90) : std::uniform_int_distribution<int>(0, 90)(alea);
    const float g = vue % 3 ? zooms[std::uniform_int_distribution<size_t>(0, std::size(zooms) - 1)(alea)]
                            : TReelUniforme<float>(-20, 200)(alea);
    const TVue v = PreparerVue(reg, static_cast<float>(azimut), static_cast<float>(elevation), g,
                               std::uniform_int_distribution<int>(1, 4000)(alea),
                               std::uniform_int_distribution<int>(1, 3000)(alea));
    std::uniform_int_distribution<int> altitude(-60000, 60000);
    for (int r = 0; r <= Taille; r += v.S)
      for (int c = 0; c <= Taille; ++c) {
        // Whole heights, halves, and now and then one beyond the projectable range.
        const float h = static_cast<float>(altitude(alea)) / (c % 7 ? 1.0f : 2.0f);
        // Around 2^24 too, where the rounded heights stop.
        Surface[r][c] = (r + c) % 97 == 5 ? h * 4096 : (r + c) % 89 == 3 ? h * 280 : h;
      }
    for (int essai = 0; essai < 6; ++essai) {
      const int c = std::uniform_int_distribution<int>(0, Taille)(alea);
      // Both parities of the row count, and a single row.
      const int n = essai == 0 ? 0 : std::uniform_int_distribution<int>(1, Taille / v.S)(alea);
      TProjectionPaire colonne;
      colonne.Viser(v, c);
      std::vector<TEcran> ecran(static_cast<size_t>(n) + 1);
      std::vector<float> lues;
      // One more than asked for: nothing is written past row n.
      std::vector<int32_t> arrondis(static_cast<size_t>(n) + 2, 7);
      colonne.Colonne(
          v, n, ecran.data(),
          [&](int k, float h) {
            ASSERT_EQ(k, static_cast<int>(lues.size()));
            lues.push_back(h);
          },
          Surface, arrondis.data());
      ASSERT_EQ(lues.size(), ecran.size());
      EXPECT_EQ(arrondis[n + 1], 7);
      for (int k = 0; k <= n; ++k) {
        const int r = k * v.S;
        ASSERT_EQ(lues[k], Surface[r][c]);
        const float s = Surface[r][c];
        const int32_t arrondi =
            std::fabs(s) < 0x1p24f ? static_cast<int32_t>(std::nearbyint(static_cast<double>(s))) : INT32_MIN;
        ASSERT_EQ(arrondis[k], arrondi) << s;
        const TEcran litteral = ProjeterEtendu(v, r, c);
        ASSERT_EQ(ecran[k].X, litteral.X) << "r " << r << " c " << c << " g " << g << " az " << azimut;
        ASSERT_EQ(ecran[k].Y, litteral.Y) << "r " << r << " c " << c << " g " << g << " el " << elevation;
      }
      VerifierQuatreVoies(colonne, v, n, ecran, lues, arrondis);
    }
  }
  ReinitialiserTerrain();
}

// A far zoom sends every row of a whole 513-row column to the extended form:
// the list of rows left for it must hold them all.
TEST(ProjectionPaire, EveryRowOfAFullColumnLeftToTheExtendedForm) {
  Taille = 512;
  for (const float g : {1e30f, -FLT_MAX}) {
    const TVue v = PreparerVue(9, 30, 30, g, 591, 441);
    ASSERT_EQ(v.S, 1);
    TProjectionPaire colonne;
    colonne.Viser(v, 7);
    std::vector<TEcran> ecran(513);
    std::vector<float> lues;
    std::vector<int32_t> arrondis(514);
    colonne.Colonne(v, 512, ecran.data(), [&](int, float h) { lues.push_back(h); }, Surface, arrondis.data());
    for (int r = 0; r <= 512; ++r) {
      const TEcran litteral = ProjeterEtendu(v, r, 7);
      ASSERT_EQ(ecran[r].X, litteral.X) << r;
      ASSERT_EQ(ecran[r].Y, litteral.Y) << r;
    }
    VerifierQuatreVoies(colonne, v, 512, ecran, lues, arrondis);
  }
  ReinitialiserTerrain();
}
