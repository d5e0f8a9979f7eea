// SPDX-License-Identifier: MIT
// A run of points' colours taken eight cells at a time, against one at a
// time: the same colours, the same sea draws, the same state after a fault.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "faux_vue.h"
#include "render/couleurs_points.h"
#include "render/perspective/colonne.h"
#include "render/perspective/ombres.h"
#include "terrain/alea.h"
#include "terrain/arrondi.h"

namespace {

class Hasard {
 public:
  explicit Hasard(uint64_t graine) : etat_(graine) {}
  int64_t Entre(int64_t bas, int64_t haut) {  // bounds included
    etat_ = etat_ * 6364136223846793005ull + 1442695040888963407ull;
    return bas + static_cast<int64_t>((etat_ >> 33) % static_cast<uint64_t>(haut - bas + 1));
  }

 private:
  uint64_t etat_;
};

// A value of Surface and what a placed column keeps of it.
void Poser(TColonne& c, int k, float s) {
  c.surface[k] = s;
  c.h[k] = std::fabs(s) < kLimiteOmbreRapide ? static_cast<int32_t>(ArrondiPair(static_cast<double>(s)))
                                             : TColonne::kHorsEntier;
}

// Heights near one another, as a landscape's, with cliffs beyond the
// memory's reach, heights too large for the whole-number shade, a NaN, and
// sea on or above `plan` (0), one in `rarete` of each.
float Hauteur(Hasard& h, float precedente, int rarete) {
  switch (h.Entre(0, rarete - 1)) {
    case 0: return static_cast<float>(h.Entre(-400, 400));  // a cliff
    case 1: return -2.0e7f;                                 // beyond 2^24
    case 2: return std::numeric_limits<float>::quiet_NaN();
    case 3: return 0.0f;  // on the plane: sea
    default: {
      const float s = precedente + static_cast<float>(h.Entre(-6, 6)) * 0.75f;
      return std::isfinite(s) && std::fabs(s) < 1000 ? s : -3.0f;
    }
  }
}

// The kinds of strips: heights as above with their odd cases common or
// rare; land (below -1) whose differences reach the memory's edge and beyond (+-66);
// land beyond 2^24, of unequal heights.
enum class Sorte { Courante, Rare, Bords, Immense };

float Suivante(Hasard& h, Sorte sorte, float depuis) {
  switch (sorte) {
    case Sorte::Courante: return Hauteur(h, depuis, 40);
    case Sorte::Rare: return Hauteur(h, depuis, 1000);
    case Sorte::Bords: {
      const float s = depuis + static_cast<float>(h.Entre(-66, 66));
      return s < -1 && s > -1000 ? s : -500.0f;
    }
    case Sorte::Immense: return -2.0e7f - static_cast<float>(h.Entre(0, 40)) * 1.0e5f;
  }
  return 0.0f;
}

// Every shape the memory holds made known, for both triangles, as after a
// pass over every facet: a shade read from the wrong entry is then a wrong
// colour.
void Apprendre(TOmbres& ombres) {
  TColonne bord, milieu;
  bord.Viser(7);
  milieu.Viser(8);
  Poser(bord, 0, 0.0f);
  for (int i = 0; i < TOmbres::kCote; ++i) {
    for (int j = 0; j < TOmbres::kCote; ++j) {
      Poser(bord, 1, static_cast<float>(i - TOmbres::kRayon));
      Poser(milieu, 1, static_cast<float>(j - TOmbres::kRayon));
      ombres.Triangle1(bord, milieu, 1);
      Poser(milieu, 1, static_cast<float>(i - TOmbres::kRayon));
      Poser(milieu, 0, static_cast<float>(j - TOmbres::kRayon));
      ombres.Triangle2(bord, milieu, 1);
    }
  }
}

struct Passe {
  std::vector<TColor> couleurs;
  uint32_t graine = 0;
  bool faute = false;
};

using CouleursPointsTest = Rendu;

TEST_F(CouleursPointsTest, EightAtATimeGiveWhatOneAtATimeGives) {
  Lumiere = {0.0f, 0.867365f, 0.497657f};
  Hasard hasard(515);
  for (int essai = 0; essai < 80; ++essai) {
    SCOPED_TRACE(essai);
    TColonne bord, milieu;
    bord.Viser(200 + essai);
    milieu.Viser(201 + essai);
    const Sorte sorte = static_cast<Sorte>(essai / 2 % 4);
    float s = -5.0f;
    const int n = static_cast<int>(hasard.Entre(1, 200));
    for (int k = 0; k <= n; ++k) {
      const float avant = s;
      Poser(bord, k, s = Suivante(hasard, sorte, s));
      // Near P2 or near P1: either difference may leave the memory's reach alone.
      Poser(milieu, k, Suivante(hasard, sorte, hasard.Entre(0, 1) ? s : avant));
    }
    // Land mostly in most runs, sea mostly in some.
    const float plan = hasard.Entre(0, 3) == 0 ? -2.0f : 0.0f;
    const bool faute = essai % 10 == 9;  // a land cell whose facet overflows
    if (faute) Poser(bord, static_cast<int>(hasard.Entre(1, n)), -3.0e38f);
    // A row step of 2 makes a facet of the memory's edge a cliff, whose
    // shade is the same all along the edge; one of 32 tells them apart.
    const int16_t pas = essai % 3 == 0 ? 2 : 32;
    TOmbres ombresHuit(pas), ombresUn(pas);
    if (essai % 2 == 1) {
      Apprendre(ombresHuit);
      Apprendre(ombresUn);
    }
    const auto passe = [&](TOmbres& ombres, auto forme) {
      Passe p;
      p.couleurs.assign(static_cast<size_t>(n) + 1, 0);
      Graine = 12345u + static_cast<uint32_t>(essai);
      // Runs of every length up to 64, the memory learning as it goes: the
      // second time over, most shapes are known.
      for (int tour = 0; tour < 2 && !p.faute; ++tour) {
        for (int debut = 1; debut <= n;) {
          const int fin = std::min(n, debut + static_cast<int>((debut * 7 + tour) % 64));
          try {
            forme(bord, milieu, debut, fin, plan, ombres, &p.couleurs[static_cast<size_t>(debut)]);
          } catch (...) {
            p.faute = true;
            break;
          }
          debut = fin + 1;
        }
      }
      p.graine = Graine;
      return p;
    };
    const Passe un = passe(ombresUn, CouleursPointsUnParUn);
    const Passe huit = passe(ombresHuit, CouleursPoints);
    EXPECT_EQ(un.faute, huit.faute);
    EXPECT_EQ(un.graine, huit.graine);
    EXPECT_EQ(un.couleurs, huit.couleurs);
    if (faute) {
      EXPECT_TRUE(un.faute);
    }
  }
}

}  // namespace

namespace {

// Strips of one shape each, its differences at and around the memory's edge,
// the memory knowing every shape it can hold: a lane read as in reach when
// it is not takes a shade of another shape.
TEST_F(CouleursPointsTest, ShapesAtTheEdgeOfTheMemory) {
  const int bords[] = {-66, -65, -64, -63, 0, 63, 64, 65, 66};
  Lumiere = {0.0f, 0.867365f, 0.497657f};
  TOmbres ombresHuit(32), ombresUn(32);
  Apprendre(ombresHuit);
  Apprendre(ombresUn);
  for (int di : bords) {
    for (int dj : bords) {
      SCOPED_TRACE(testing::Message() << di << ", " << dj);
      TColonne bord, milieu;
      bord.Viser(100);
      milieu.Viser(101);
      constexpr int n = 40;
      for (int k = 0; k <= n; ++k) Poser(bord, k, static_cast<float>(k * di));
      for (int k = 1; k <= n; ++k) Poser(milieu, k, static_cast<float>((k - 1) * di + dj));
      std::vector<TColor> un(n + 1), huit(n + 1);
      CouleursPointsUnParUn(bord, milieu, 1, n, 1.0e6f, ombresUn, &un[1]);
      CouleursPoints(bord, milieu, 1, n, 1.0e6f, ombresHuit, &huit[1]);
      EXPECT_EQ(un, huit);
    }
  }
}

}  // namespace
