// SPDX-License-Identifier: MIT
// Passes whose columns are placed ahead on a thread of their own, against the
// same passes on one thread, with passes, constructions, a new light and an
// interruption between strips.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "faux_vue.h"
#include "render/canvas/file_triangles.h"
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

struct Cas {
  const char* nom;
  int iter;
  TModeDessin mode;
  int32_t niveau;
  // Run by the messages after presentation n, with an inner pass at hand.
  std::function<void(int n, TRendu& interne)> entre;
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
  };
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
      if (c.entre) hote.messages = [&](int n) { c.entre(n, interne); };
      Resultat r;
      rendu.Journaliser(&r.journal);
      rendu.Dessiner();
      rendu.Journaliser(nullptr);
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
