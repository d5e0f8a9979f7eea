// SPDX-License-Identifier: MIT
// Passes whose columns are placed ahead on a thread of their own, against the
// same passes on one thread, with passes, constructions, a new light and an
// interruption between strips.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <functional>
#include <thread>
#include <vector>

#include "faux_vue.h"
#include "render/canvas/file_triangles.h"
#include "render/colonnes_anticipees.h"
#include "render/exact/lumiere.h"
#include "terrain/alea.h"
#include "terrain/parametres.h"

namespace {

// The threads a pass may use, for one scope: with one, no column is placed
// ahead; with more, the triangles of any frame are large enough for it (and
// are held back).
class Fils {
 public:
  explicit Fils(int n) : avant_(TFileTriangles::Reglages()) {
    TFileTriangles::Reglages().fils = n;
    TFileTriangles::Reglages().pixelsMin = 0;
  }
  ~Fils() { TFileTriangles::Reglages() = avant_; }

 private:
  TFileTriangles::TReglages avant_;
};

// The thread that places columns ahead, held once it has taken column
// `colonne` until the pass has shown strip `bande` (or for 5 s at most, which
// only a pass waiting for that column takes): the pass must place the
// columns itself meanwhile, that one included.
struct Retenue {
  int colonne = -1;
  int bande = 0;
};
std::atomic<int> colonneRetenue{-1};
std::atomic<bool> bandeMontree{false};
std::atomic<bool> retenueVaine{false};

void Retenir(int j) {
  if (j != colonneRetenue.load()) return;
  const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!bandeMontree.load()) {
    if (std::chrono::steady_clock::now() > fin) {
      retenueVaine = true;
      return;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(100));
  }
}

struct Cas {
  const char* nom;
  int iter;
  TModeDessin mode;
  int32_t niveau;
  // Run by the messages after presentation n, with an inner pass at hand.
  std::function<void(int n, TRendu& interne)> entre;
  Retenue retenue = {};
};

struct Resultat {
  TJournal journal;
  std::vector<TColor> image;
  uint32_t graine = 0;
  int presentations = 0;
};

using ColonnesAnticipees = Rendu;

TEST_F(ColonnesAnticipees, APassDrawsWhatItDrawsOnOneThread) {
  const Cas cas[] = {
      {"nothing between strips", 9, TModeDessin::Triangles, 0, nullptr},
      {"points, most of it sea", 9, TModeDessin::Points, 30, nullptr},
      {"a pass with more sea and another light after strip 3", 7, TModeDessin::Triangles, 0,
       [](int n, TRendu& interne) {
         if (n == 3) interne.Dessiner();
       }},
      {"the light alone changed after strip 2", 7, TModeDessin::Triangles, 0,
       [](int n, TRendu&) {
         if (n == 2) CalculerLumiere(90, 20);
       }},
      {"a larger landscape built after strip 1", 7, TModeDessin::Triangles, 0,
       [](int n, TRendu&) {
         if (n == 1) CommandeConstruction({1, 9, 70});
       }},
      {"a smaller landscape built after strip 4", 9, TModeDessin::Triangles, 0,
       [](int n, TRendu&) {
         if (n == 4) CommandeConstruction({2, 6, 70});
       }},
      {"interrupted after strip 10", 9, TModeDessin::Triangles, 0,
       [](int n, TRendu&) {
         if (n == 10) Interrompu = true;
       }},
      {"the thread late from its first column", 9, TModeDessin::Triangles, 0, nullptr, {0, 30}},
      {"the thread held on column 5 up to strip 40", 9, TModeDessin::Triangles, 0, nullptr, {5, 40}},
      {"the thread held on column 70, the pass taking its columns", 9, TModeDessin::Points, 0, nullptr,
       {70, 150}},
  };
  TColonnesAnticipees::Retard() = Retenir;
  struct TRetard {
    ~TRetard() { TColonnesAnticipees::Retard() = nullptr; }
  } retard;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const auto passe = [&](int fils) {
      Fils f(fils);
      ReinitialiserTerrain();
      FinConstruction = nullptr;
      Interrompu = false;
      CommandeConstruction({1, c.iter, 70});
      source.iter = c.iter;
      source.reg = c.iter;
      source.mode = c.mode;
      source.niveauMer = c.niveau;
      hote = FauxHote(200, 150);
      FausseSource sourceInterne;
      sourceInterne.iter = c.iter;
      sourceInterne.reg = c.iter;
      sourceInterne.niveauMer = 20;
      sourceInterne.lazimut = 90;
      FauxHote hoteInterne(200, 150);
      TRendu interne(sourceInterne, hoteInterne);
      colonneRetenue = fils > 1 ? c.retenue.colonne : -1;
      bandeMontree = false;
      retenueVaine = false;
      hote.messages = [&](int n) {
        if (n >= c.retenue.bande) bandeMontree = true;
        if (c.entre) c.entre(n, interne);
      };
      Resultat r;
      rendu.Journaliser(&r.journal);
      rendu.Dessiner();
      rendu.Journaliser(nullptr);
      bandeMontree = true;
      EXPECT_FALSE(retenueVaine) << "the pass waited for a column held on its thread";
      r.image = hote.image;
      r.graine = Graine;
      r.presentations = hote.presentations;
      return r;
    };
    const Resultat seul = passe(1);
    const Resultat anticipe = passe(4);
    ASSERT_EQ(seul.journal.size(), anticipe.journal.size());
    for (size_t i = 0; i < seul.journal.size(); ++i) {
      ASSERT_EQ(std::memcmp(&seul.journal[i], &anticipe.journal[i], sizeof(TFacette)), 0) << "facet " << i;
    }
    EXPECT_EQ(seul.image, anticipe.image);
    EXPECT_EQ(seul.graine, anticipe.graine);
    EXPECT_EQ(seul.presentations, anticipe.presentations);
  }
}

}  // namespace
