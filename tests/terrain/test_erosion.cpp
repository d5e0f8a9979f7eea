// SPDX-License-Identifier: MIT
// Erosion: what transport conserves, scree at rest, flat and symmetric
// landscapes, the same bytes on any threads, and 0 steps touching nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <thread>
#include <vector>

#include "depart.h"
#include "terrain/erosion.h"
#include "terrain/erosion_etat.h"
#include "terrain/erosion_modele.h"
#include "terrain/racine_entiere.h"

namespace {

struct Grille {
  int taille;
  std::vector<float> h;
  explicit Grille(int t, float v = 0) : taille(t), h(static_cast<std::size_t>(t + 1) * (t + 1), v) {}
  float& operator()(int r, int c) { return h[static_cast<std::size_t>(r) * (taille + 1) + c]; }
  CarreModifiable Carre() { return {h.data(), taille, taille + 1}; }
};

// A cone on the grid's centre: the same under every turn and mirror of the square.
Grille Cone(int taille, int sommet, int pente) {
  Grille g(taille);
  const int m = taille / 2;
  for (int r = 0; r <= taille; ++r)
    for (int c = 0; c <= taille; ++c) {
      const auto d = static_cast<int>(RacineEntiere(static_cast<uint64_t>((r - m) * (r - m) + (c - m) * (c - m))));
      g(r, c) = static_cast<float>(std::max(0, sommet - pente * d));
    }
  return g;
}

// Rough ground from a small generator of our own: spikes and pits.
Grille Rugueux(int taille, uint32_t graine, int amplitude) {
  Grille g(taille);
  for (float& x : g.h) {
    graine = graine * 1103515245u + 12345u;
    x = static_cast<float>(static_cast<int>((graine >> 8) % static_cast<uint32_t>(2 * amplitude + 1)) - amplitude);
  }
  return g;
}

class Erosion : public DepuisDemarrage {};

TEST(RacineEntiere, IsTheFloorOfTheSquareRoot) {
  const uint64_t cas[][2] = {{0, 0},
                             {1, 1},
                             {3, 1},
                             {4, 2},
                             {99, 9},
                             {100, 10},
                             {(uint64_t{1} << 52) + 1, uint64_t{1} << 26},
                             {uint64_t{4503599761588224}, 67108864},  // (2^26 + 1)^2 - 1: a double rounds it up
                             {uint64_t{4503599761588225}, 67108865},
                             {~uint64_t{0}, 0xFFFFFFFFu},
                             {uint64_t{0xFFFFFFFE00000001}, 0xFFFFFFFFu},
                             {uint64_t{0xFFFFFFFE00000000}, 0xFFFFFFFEu}};
  for (const auto& [x, r] : cas) EXPECT_EQ(RacineEntiere(x), r) << x;
}

// Each pass by hand on one state, so that the sums can be taken between
// steps: ground plus sediment never changes (transport, scree, dissolution
// and deposition only move it), and water is what there was plus the rain,
// less the evaporation of each cell rounded down.
TEST_F(Erosion, TransportConservesGroundSedimentAndWater) {
  for (int echelle : {1, 4}) {
    Grille g = Rugueux(40, 7, 60);
    TErosion e;
    e.pas = 1;
    e.talus = 5;
    e.pluie = 200;
    TEtatErosion etat(g.Carre(), e, echelle);
    const auto somme = [&](const std::vector<int32_t>& v) { return std::accumulate(v.begin(), v.end(), int64_t{0}); };
    const int64_t matiere = somme(etat.terre[0]) + somme(etat.sediment[0]);
    const auto n = static_cast<int64_t>(etat.Cellules());
    for (int pas = 0; pas < 60; ++pas) {
      const int64_t avant = somme(etat.eau[etat.courant]) + n * etat.pluie;
      PasserTuyaux(etat, 0, etat.cote);
      PasserCellules(etat, 0, etat.cote);
      etat.courant = 1 - etat.courant;
      const int64_t terre = somme(etat.terre[etat.courant]), sediment = somme(etat.sediment[etat.courant]);
      ASSERT_EQ(terre + sediment, matiere) << "step " << pas << " at scale " << echelle;
      const int64_t apres = somme(etat.eau[etat.courant]);
      const int64_t garde = static_cast<int64_t>(static_cast<__int128>(avant) *
                                                 (erosion::kTauxUn - erosion::kEvaporation) / erosion::kTauxUn);
      ASSERT_LE(apres, garde) << "step " << pas;
      ASSERT_GT(apres, garde - n) << "step " << pas;
      ASSERT_GE(*std::min_element(etat.eau[etat.courant].begin(), etat.eau[etat.courant].end()), 0);
      ASSERT_GE(*std::min_element(etat.sediment[etat.courant].begin(), etat.sediment[etat.courant].end()), 0);
      if (pas == 59) {
        EXPECT_GT(sediment, 0) << "the rain carried nothing";
      }
    }
  }
}

// Without rain only scree moves: after enough steps no drop between
// neighbours is left above the talus but for the last units of the fixed
// point that the shares round away, the material is all there, and the
// whole heights keep every drop within the talus plus the rounding.
TEST_F(Erosion, ScreeRestsAtTheTalus) {
  for (int talus : {1, 3, 8}) {
    Grille g = Rugueux(32, 11u + talus, 40);
    TErosion e;
    e.pluie = 0;
    e.talus = talus;
    TEtatErosion etat(g.Carre(), e, 1);
    for (int pas = 0; pas < 1000; ++pas) {
      PasserTuyaux(etat, 0, etat.cote);
      PasserCellules(etat, 0, etat.cote);
      etat.courant = 1 - etat.courant;
    }
    // The steepest slope per grid step, to a side or (sqrt(2) steps away) to a corner.
    const std::vector<int32_t>& b = etat.terre[etat.courant];
    const auto h = [&](int r, int c) { return static_cast<int64_t>(b[static_cast<std::size_t>(r) * etat.cote + c]); };
    int64_t cote = 0, coin = 0;
    for (int r = 0; r + 1 < etat.cote; ++r)
      for (int c = 0; c + 1 < etat.cote; ++c) {
        cote = std::max({cote, std::abs(h(r, c) - h(r, c + 1)), std::abs(h(r, c) - h(r + 1, c))});
        coin = std::max({coin, std::abs(h(r, c) - h(r + 1, c + 1)), std::abs(h(r + 1, c) - h(r, c + 1))});
      }
    EXPECT_LE(cote, etat.talus + 8) << "talus " << talus;
    EXPECT_LE(coin * 46341 >> 16, etat.talus + 8) << "talus " << talus;
    EXPECT_GT(cote, etat.talus - erosion::kUnite) << "talus " << talus << ": the slopes went below it";
  }
}

// Slopes within the talus stay as they are, to a side as to a corner
// sqrt(2) steps away; one unit a step steeper and the scree moves.
TEST_F(Erosion, ScreeLeavesSlopesWithinTheTalusAlone) {
  for (const auto& [pente, bouge] : {std::pair{7, false}, std::pair{8, true}}) {
    Grille g(20);
    for (int r = 0; r <= 20; ++r)
      for (int c = 0; c <= 20; ++c) g(r, c) = static_cast<float>(pente * (r + c));  // corners drop 2 * pente
    const Grille avant = g;
    TErosion e;
    e.pas = 50;
    e.pluie = 0;
    e.talus = 10;
    ASSERT_TRUE(Eroder(g.Carre(), e, 1));
    EXPECT_EQ(g.h != avant.h, bouge) << "drop " << pente;
  }
}

TEST(HauteurEntiere, RoundsTheFixedPointHalvesToEven) {
  const int64_t u = erosion::kUnite;
  const struct {
    int64_t fixe;
    float hauteur;
  } cas[] = {{0, 0}, {u / 2, 0}, {u / 2 + 1, 1}, {3 * u / 2, 2}, {5 * u / 2, 2}, {u - 1, 1},
             {-u / 2, 0}, {-u / 2 - 1, -1}, {-3 * u / 2, -2}, {-5 * u / 2, -2}, {1000 * u + u / 2, 1000}};
  for (const auto& c : cas) EXPECT_EQ(HauteurEntiere(c.fixe), c.hauteur) << c.fixe;
}

TEST_F(Erosion, FlatGroundStaysFlat) {
  for (float niveau : {0.0f, 37.0f, -1200.0f}) {
    Grille g(24, niveau);
    TErosion e;
    e.pas = 50;
    e.pluie = 1000;
    e.talus = 1;
    ASSERT_TRUE(Eroder(g.Carre(), e, 2));
    for (float x : g.h) ASSERT_EQ(x, niveau);
  }
}

// A cone erodes as it stands: every turn and mirror of the square gives the
// same heights; its flanks wear down and its foot gains.
TEST_F(Erosion, ConeErodesSymmetrically) {
  for (int talus : {3, 100}) {
    Grille g = Cone(40, 400, 12);
    const Grille avant = g;
    TErosion e;
    e.pas = 80;
    e.pluie = 100;
    e.talus = talus;
    ASSERT_TRUE(Eroder(g.Carre(), e, 1));
    const int t = g.taille;
    for (int r = 0; r <= t; ++r)
      for (int c = 0; c <= t; ++c) {
        ASSERT_EQ(g(r, c), g(c, r)) << r << "," << c;
        ASSERT_EQ(g(r, c), g(t - r, c)) << r << "," << c;
        ASSERT_EQ(g(r, c), g(r, t - c)) << r << "," << c;
      }
    bool creuse = false, comble = false;
    for (std::size_t i = 0; i < g.h.size(); ++i) {
      creuse = creuse || g.h[i] < avant.h[i];
      comble = comble || g.h[i] > avant.h[i];
    }
    EXPECT_TRUE(creuse && comble) << "talus " << talus;
  }
}

// The bands of rows on one thread in order, backwards, and on several
// threads at once give the same bytes.
TEST_F(Erosion, SameBytesOnAnyThreadsAndOrder) {
  const TExecuteur enArriere = [](int n, const std::function<void(int)>& tache) {
    for (int j = n - 1; j >= 0; --j) tache(j);
  };
  const TExecuteur fils = [](int n, const std::function<void(int)>& tache) {
    std::vector<std::thread> t;
    for (int f = 0; f < 5; ++f)
      t.emplace_back([&, f] {
        for (int j = f; j < n; j += 5) tache(j);
      });
    for (auto& x : t) x.join();
  };
  const Grille depart = Rugueux(100, 3, 200);
  std::vector<std::vector<float>> resultats;
  for (const TExecuteur* x : {static_cast<const TExecuteur*>(nullptr), &enArriere, &fils}) {
    Grille g = depart;
    TErosion e;
    e.pas = 30;
    e.pluie = 300;
    e.talus = 6;
    ASSERT_TRUE(Eroder(g.Carre(), e, 1, x ? *x : TExecuteur{}));
    resultats.push_back(g.h);
  }
  EXPECT_NE(resultats[0], depart.h);
  EXPECT_EQ(resultats[1], resultats[0]);
  EXPECT_EQ(resultats[2], resultats[0]);
}

// No steps: nothing read, nothing written, not even heights that are not
// whole numbers.
TEST_F(Erosion, NoStepsTouchNothing) {
  Grille g = Rugueux(16, 5, 30);
  g(3, 4) = 2.5f;
  const Grille avant = g;
  TErosion e;
  e.pas = 0;
  int appels = 0;
  EXPECT_TRUE(Eroder(g.Carre(), e, 1, {}, [&](int) { return ++appels, true; }));
  EXPECT_EQ(g.h, avant.h);
  EXPECT_EQ(appels, 0);
}

// Stopped after its third step, the erosion leaves the heights as they were.
TEST_F(Erosion, StoppedLeavesHeightsAsBefore) {
  Grille g = Cone(30, 300, 10);
  const Grille avant = g;
  TErosion e;
  e.pas = 10;
  std::vector<int> vus;
  EXPECT_FALSE(Eroder(g.Carre(), e, 1, {}, [&](int k) {
    vus.push_back(k);
    return k < 3;
  }));
  EXPECT_EQ(vus, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(g.h, avant.h);
  std::vector<int> tous;
  EXPECT_TRUE(Eroder(g.Carre(), e, 1, {}, [&](int k) { return tous.push_back(k), true; }));
  EXPECT_EQ(tous.size(), 10u);
  EXPECT_NE(g.h, avant.h);
}

}  // namespace
