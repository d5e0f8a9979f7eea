// SPDX-License-Identifier: MIT
// The refinement: its finer levels bit for bit, the landscape kept at every
// 2^K-th point, and no dependence on what was drawn after the construction.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "depart.h"
#include "terrain/affinage.h"
#include "terrain/alea.h"
#include "terrain/construire.h"
#include "terrain/grille.h"
#include "terrain/surface.h"

namespace {

void Construit(int16_t iter, int16_t numero, int16_t relief) {
  Relief = relief;
  NbIterations = iter;
  Taille = static_cast<int16_t>(1 << iter);
  Construire(iter, numero, Taille);
}

std::vector<std::vector<float>> Lignes(const GrilleAffinee& g) {
  std::vector<std::vector<float>> l(g.taille + 1, std::vector<float>(g.taille + 1));
  const CarreHauteurs carre = g.Carre();
  for (int r = 0; r <= g.taille; ++r)
    for (int c = 0; c <= g.taille; ++c) l[r][c] = carre(r, c);
  return l;
}

// The finer levels in the construction's own order, cell after cell, by its
// Niveau: what the refinement's row order must reproduce.
std::vector<float> OrdreLitteral(int k) {
  const int e = 1 << k, t = Taille * e;
  const std::size_t cote = static_cast<std::size_t>(t) + 1;
  std::vector<float> g(cote * cote);
  for (int i = 0; i <= Taille; ++i)
    for (int j = 0; j <= Taille; ++j) g[e * i * cote + e * j] = static_cast<float>(e) * Altitudes[i][j];
  uint32_t etat = GraineConstruction;
  for (int f = t / Taille; f >= 2; f /= 2) Niveau(g.data(), static_cast<std::ptrdiff_t>(cote), t, f, Relief * (f / 2), etat);
  return g;
}

struct Cas {
  int16_t iter, numero, relief;
  int k;
};

}  // namespace

using Affinage = DepuisDemarrage;

TEST_F(Affinage, SmallestLandscapeOneLevelBitForBit) {
  // Landscape 1, one iteration, relief 7: rows (0 5 0) (-7 2 -4) (0 -3 0)
  // doubled at the even points; the nine new cells continue the draws.
  Construit(1, 1, 7);
  const std::vector<std::vector<float>> attendu = {
      {0, 0, 10, 2, 0}, {-10, -4, 5, 6, -10}, {-14, -6, 4, -4, -8}, {-13, -7, 5, 7, 0}, {0, -3, -6, -5, 0}};
  EXPECT_EQ(Lignes(Affiner(1)), attendu);
}

TEST_F(Affinage, RowOrderGivesTheCellsAndDrawsOfTheLiteralOrder) {
  const Cas cas[] = {{1, 1, 7, 1}, {1, -3, 100, 3}, {3, 7, 13, 2}, {6, -25536, 100, 3}, {8, -1, 55, 1}};
  for (const Cas& c : cas) {
    ReinitialiserTerrain();
    Construit(c.iter, c.numero, c.relief);
    EXPECT_EQ(Affiner(c.k).cellules, OrdreLitteral(c.k)) << c.iter << " " << c.numero << " " << c.k;
  }
}

TEST_F(Affinage, KeepsTheLandscapeScaledAtEveryStepAndStaysWhole) {
  const Cas cas[] = {{1, 1, 7, 1}, {2, 1, 7, 3}, {4, -1, 100, 2}, {5, 12345, 25, 3}, {7, 1, 7, 1}, {9, 3, 100, 3}};
  for (const Cas& c : cas) {
    ReinitialiserTerrain();
    Construit(c.iter, c.numero, c.relief);
    const GrilleAffinee g = Affiner(c.k);
    const int e = 1 << c.k;
    ASSERT_EQ(g.taille, Taille * e);
    ASSERT_EQ(g.cellules.size(), static_cast<size_t>(g.taille + 1) * (g.taille + 1));
    const CarreHauteurs carre = g.Carre();
    float pire = 0;
    for (int r = 0; r <= g.taille; ++r)
      for (int c2 = 0; c2 <= g.taille; ++c2) {
        const float h = carre(r, c2);
        ASSERT_EQ(h, std::nearbyint(h)) << r << "," << c2;
        if (r % e == 0 && c2 % e == 0) {
          ASSERT_EQ(h, e * Altitudes[r / e][c2 / e]) << r << "," << c2;
        }
        pire = std::max(pire, std::fabs(h));
      }
    // The construction's bound on the denser grid: Relief times (side - 1).
    EXPECT_LE(pire, static_cast<float>(c.relief) * (g.taille - 1)) << c.iter << " " << c.k;
  }
}

TEST_F(Affinage, DrawsAfterTheConstructionChangeNothingAndGraineIsLeftAlone) {
  Construit(6, 77, 40);
  const uint32_t fin = Graine;
  EXPECT_EQ(GraineConstruction, fin);
  const std::vector<std::vector<float>> avant = Lignes(Affiner(2));
  EXPECT_EQ(Graine, fin);  // the refinement drew from a copy

  // The desktop program's hand-over runs a pass, drawing sea colours, before
  // anything could ask for a refinement.
  FinConstruction = [] {
    for (int k = 0; k < 700; ++k) AleaEntier(30);
  };
  Construit(6, 77, 40);
  EXPECT_NE(Graine, fin);
  EXPECT_EQ(Lignes(Affiner(2)), avant);

  // A render pass's sea colours, and its sea pass, between the two.
  for (int k = 0; k < 5000; ++k) AleaEntier(30);
  PreparerSurface(true, 10);
  const uint32_t apresPasses = Graine;
  EXPECT_EQ(Lignes(Affiner(2)), avant);
  EXPECT_EQ(Graine, apresPasses);
}
