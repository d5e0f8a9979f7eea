// SPDX-License-Identifier: MIT
// The fast forms' margins at their edges: values just inside a margin go to the
// extended form, values just outside keep the fast result. Each expected margin
// is built here from the named constants of its proof, so a margin cut in the
// code (halved, or cut 16-fold) lets a value just inside through and fails.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "render/exact/marge_ombre.h"
#include "render/exact/marges_projection.h"
#include "render/exact/projection.h"
#include "render/exact/projection_colonne.h"
#include "render/perspective/vue.h"
#include "terrain/grille.h"

namespace {

// How far inside and outside the margin the probes lie, as a share of it.
constexpr double kEcart = 1.0 / 8;

// ArrondiSur's verdict on both sides of the half above n and below -n, at
// (1 -+ kEcart) times the margin m from it.
void SondesProjection(double marge, double m, const char* quoi) {
  for (const double n : {0.0, 3.0, 250.0, -7.0}) {
    SCOPED_TRACE(testing::Message() << quoi << " n " << n << " margin " << m);
    for (const double cote : {1.0, -1.0}) {  // below the half, or above it
      const double moitie = n + 0.5;
      const double dedans = moitie - cote * m * (1 - kEcart);
      const double dehors = moitie - cote * m * (1 + kEcart);
      int32_t e = 0;
      EXPECT_FALSE(projection::ArrondiSur(dedans, marge, e)) << "just inside, side " << cote;
      ASSERT_TRUE(projection::ArrondiSur(dehors, marge, e)) << "just outside, side " << cote;
      EXPECT_EQ(e, cote > 0 ? n : n + 1);
    }
  }
}

struct CasVue {
  float g;
  int largeur, hauteur;
};

const CasVue kVues[] = {
    {1, 591, 441}, {180, 591, 441}, {0.703125f, 4000, 3000}, {-2.5f, 1, 1}, {3.7f, 20000, 60}, {1e4f, 591, 441},
};

}  // namespace

TEST(MargePoint, ViewMarginsAreTheProofsBoundTimesItsSafety) {
  Taille = 512;
  for (const CasVue& c : kVues) {
    const TVue vue = PreparerVue(9, 30, 30, c.g, c.largeur, c.hauteur);
    const double g = std::fabs(static_cast<double>(c.g));
    const double k = marges::kSuretePoint * marges::kErreurPoint;
    SondesProjection(vue.margeX, k * (2 * marges::kPlan * g + std::fabs(vue.CX)), "X");
    SondesProjection(vue.margeY, k * (2 * (marges::kPlan + marges::kHauteur) * g + std::fabs(vue.CY)), "Y");
  }
  ReinitialiserTerrain();
}

TEST(MargeColonne, ColumnMarginsAreTheProofsBoundTimesItsSafety) {
  Taille = 512;
  for (const CasVue& c : kVues) {
    const TVue vue = PreparerVue(9, 200, 45, c.g, c.largeur, c.hauteur);
    const TDepartColonne d = DepartColonne(vue, 17);
    const double g = std::fabs(static_cast<double>(c.g));
    const double k = marges::kSureteColonne * marges::kErreurPas;
    SondesProjection(d.margeX, k * (2 * marges::kPlan * g + std::fabs(vue.CX)), "X");
    SondesProjection(d.margeY, k * ((2 * marges::kPlan + marges::kHauteurColonne) * g + std::fabs(vue.CY)), "Y");
  }
  ReinitialiserTerrain();
}

TEST(MargeProjection, AHalfExactlyNeverTakesTheFastForm) {
  int32_t e = 0;
  for (const double x : {0.5, -0.5, 2.5, -1001.5}) EXPECT_FALSE(projection::ArrondiSur(x, 0, e)) << x;
  EXPECT_FALSE(projection::ArrondiSur(marges::kEcranRapide, 0.1, e));
  EXPECT_FALSE(projection::ArrondiSur(-marges::kEcranRapide, 0.1, e));
  EXPECT_TRUE(projection::ArrondiSur(marges::kEcranRapide - 1, 0.1, e));
  EXPECT_EQ(e, static_cast<int32_t>(marges::kEcranRapide) - 1);
}

// The shade: t = (1 - r) * 255 just inside and outside MargeOmbre of a half.
TEST(MargeOmbre, ShadeMarginIsTheProofsBound) {
  struct Cas {
    double l1, r;
  };
  const Cas cas[] = {{1, 0.3}, {1.7320508, -0.9}, {0.5, 0}, {1, 1}, {1000, 2}, {100, -0.25}};
  for (const Cas& c : cas) {
    const double m = 255 * marges::kPasSimples * marges::kEcartSimple * (c.l1 + std::fabs(c.r)) + marges::kEcartDouble;
    const double marge = marges::MargeOmbre(c.l1, c.r);
    for (const double n : {0.0, 17.0, 254.0}) {
      for (const double cote : {1.0, -1.0}) {
        SCOPED_TRACE(testing::Message() << "l1 " << c.l1 << " r " << c.r << " n " << n << " side " << cote);
        double k = 0;
        EXPECT_FALSE(marges::TeinteSure(n + 0.5 - cote * m * (1 - kEcart), marge, k)) << "just inside";
        ASSERT_TRUE(marges::TeinteSure(n + 0.5 - cote * m * (1 + kEcart), marge, k)) << "just outside";
        EXPECT_EQ(k, cote > 0 ? n : n + 1);
      }
    }
  }
}
