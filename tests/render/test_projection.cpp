// SPDX-License-Identifier: MIT
// The double-precision projection against the extended-precision form as
// written, on random views and grids, ties and far-out zooms included.
#include <gtest/gtest.h>

#include <cfloat>
#include <cstdint>
#include <random>

#include "render/exact/projection.h"
#include "render/perspective/vue.h"
#include "terrain/grille.h"
#include "tests/render/reel_uniforme.h"

namespace {

struct Cas {
  float g;
  int azimut;
  int elevation;
};

// Zooms a pass can see: automatic ones, typed ones, ties-makers, far out.
float ZoomAuHasard(std::mt19937_64& alea) {
  static const float connus[] = {180, 90, 45, 22.5f, 11.25f, 5.625f, 2.8125f, 1.40625f, 0.703125f,
                                 0.5f, 0.25f, 1, 2, 0, -1, -0.5f, 3.7f, 1e-30f, 1e5f, 1e30f, FLT_MAX,
                                 -FLT_MAX, 0.1f, 1.5f};
  std::uniform_int_distribution<int> choix(0, 3);
  switch (choix(alea)) {
    case 0:
      return connus[std::uniform_int_distribution<size_t>(0, std::size(connus) - 1)(alea)];
    case 1:
      return TReelUniforme<float>(-20, 200)(alea);
    case 2:  // a few bits: many exact halves
      return static_cast<float>(std::uniform_int_distribution<int>(-64, 64)(alea)) / 8;
    default:
      return std::ldexp(TReelUniforme<float>(0.5f, 1)(alea),
                        std::uniform_int_distribution<int>(-20, 40)(alea));
  }
}

}  // namespace

TEST(ProjeterRapide, EqualsTheExtendedForm) {
  std::mt19937_64 alea(20261218);
  for (int vue = 0; vue < 3000; ++vue) {
    const int16_t iter = static_cast<int16_t>(std::uniform_int_distribution<int>(1, 9)(alea));
    Taille = static_cast<int16_t>(1 << iter);
    const bool plat = vue % 4 == 0;  // straight views: cos 1, sin 0, exact ties
    const int azimut = plat ? 0 : std::uniform_int_distribution<int>(-360, 360)(alea);
    const int elevation = plat ? (vue % 8 ? 0 : 90) : std::uniform_int_distribution<int>(0, 90)(alea);
    const float g = ZoomAuHasard(alea);
    const int largeur = std::uniform_int_distribution<int>(1, 4000)(alea);
    const int hauteur = std::uniform_int_distribution<int>(1, 3000)(alea);
    const TVue v = PreparerVue(static_cast<int16_t>(iter), static_cast<float>(azimut),
                               static_cast<float>(elevation), g, largeur, hauteur);
    std::uniform_int_distribution<int> position(0, Taille);
    std::uniform_int_distribution<int> altitude(-60000, 60000);
    for (int k = 0; k < 1000; ++k) {
      const int r = position(alea);
      const int c = position(alea);
      // Whole heights as the sea pass writes them, and halves set by hand.
      Surface[r][c] = static_cast<float>(altitude(alea)) / (k % 5 ? 1.0f : 2.0f);
      const TEcran rapide = Projeter(v, r, c);
      const TEcran litteral = ProjeterEtendu(v, r, c);
      ASSERT_EQ(rapide.X, litteral.X) << "r " << r << " c " << c << " g " << g << " az " << azimut;
      ASSERT_EQ(rapide.Y, litteral.Y) << "r " << r << " c " << c << " g " << g << " el " << elevation;
    }
  }
  ReinitialiserTerrain();
}
