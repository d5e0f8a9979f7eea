// SPDX-License-Identifier: MIT
// The triangle renderer: two flat-shaded triangles per cell, with or without sea.
#include <cstddef>
#include <cstring>
#include <memory>
#include <type_traits>

#include "render/canvas/file_triangles.h"
#include "render/parcours.h"
#include "render/passe.h"
#include "render/perspective/mer.h"
#include "render/perspective/vue.h"

namespace {

// Nineteen squares of green 20 to 200 along the top edge, under the landscape.
void EchelleVerte(TCanvas& canvas) {
  for (int i = 2; i <= 20; ++i) {
    canvas.Brush.Color = static_cast<TColor>(i) * 2560u;
    canvas.FillRect({10 * i, 0, 10 * i + 10, 10});
  }
}

// A strip's triangles, drawn in one call once the strip's last one is known.
// The strip's loop writes them through a cursor of its own, which stays in
// a register: a count kept here would be read and written back at every
// triangle, the triangles' stores being, for the compiler, stores that may
// change it.
class TTrianglesBande {
 public:
  TTrianglesBande(TCanvas& canvas, TJournal* journal) : canvas_(canvas), journal_(journal) {}

  TTriangleUni* Debut() { return triangles_; }
  static TTriangleUni* Ajouter(TTriangleUni* t, TColor couleur, const TEcran& a, const TEcran& b,
                               const TEcran& c) {
    // Both are two int32, x then y, and copied as such.
    static_assert(sizeof(TEcran) == sizeof(TPoint) && std::is_trivially_copyable_v<TPoint>);
    std::memcpy(static_cast<void*>(&t->p[0]), &a, sizeof a);
    std::memcpy(static_cast<void*>(&t->p[1]), &b, sizeof b);
    std::memcpy(static_cast<void*>(&t->p[2]), &c, sizeof c);
    t->couleur = couleur;
    return t + 1;
  }
  // Draws those from Debut() to fin, in the order they came.
  void Dessiner(const TTriangleUni* fin) {
    const size_t n = static_cast<size_t>(fin - triangles_);
    canvas_.Triangles(triangles_, n);
    if (journal_) {
      for (size_t i = 0; i < n; ++i) {
        const TTriangleUni& t = triangles_[i];
        journal_->push_back({t.couleur, 3, {t.p[0], t.p[1], t.p[2]}});
      }
    }
  }

 private:
  TCanvas& canvas_;
  TJournal* journal_;
  TTriangleUni triangles_[2 * kCoteGrille];  // two a cell
};

// The sea test of a triangle reads its test corner's Surface value.
template <bool AvecMer>
void Triangles(THoteDessin& hote, TJournal* journal, int16_t reg, float azimut, float elevation,
               float g, float niveauMer) {
  TTrame trame(hote);
  const TVue vue = PreparerVue(reg, azimut, elevation, g, trame.Bitmap().Width(), trame.Bitmap().Height());
  TCanvas& canvas = trame.Canvas();
  EchelleVerte(canvas);
  const float plan = -niveauMer;
  TOmbres ombres(vue.S);
  // The columns ahead on a thread where the frame is large enough for its
  // triangles to be held back: the pass's thread then only hands them on.
  const bool anticiper = int64_t{trame.Bitmap().Width()} * trame.Bitmap().Height() >=
                         TFileTriangles::Reglages().pixelsMin;
  const auto place = std::make_unique<TTrianglesBande>(canvas, journal);
  TTrianglesBande* const bande = place.get();
  // The cell (I, J) has corners P1 = (J - S, I - D), P2 = (J, I - D),
  // P3 = (J - S, I), P4 = (J, I): k - 1 and k of the old edge and the new.
  ParcourirBandes(vue, trame, ombres, [&](const TColonne& bord, const TColonne& milieu, int n) {
    // A fault in a shade leaves the triangles before it drawn, as one by
    // one, and Graine with the draws made before it.
    TTriangleUni* t = bande->Debut();
    SurCopie(Graine, [&](uint32_t& etat) {
      try {
        for (int k = 1; k <= n; ++k) {
          TColor couleur;
          if (AvecMer && bord.surface[k] >= plan) {
            couleur = CouleurMer(etat);
          } else {
            couleur = Vert(ombres.Triangle1(bord, milieu, k));
          }
          t = TTrianglesBande::Ajouter(t, couleur, bord.ecran[k - 1], bord.ecran[k], milieu.ecran[k]);
          if (AvecMer && milieu.surface[k - 1] >= plan) {
            couleur = CouleurMer(etat);
          } else {
            couleur = Vert(ombres.Triangle2(bord, milieu, k));
          }
          t = TTrianglesBande::Ajouter(t, couleur, bord.ecran[k - 1], milieu.ecran[k - 1], milieu.ecran[k]);
        }
      } catch (...) {
        bande->Dessiner(t);
        throw;
      }
    });
    bande->Dessiner(t);
  }, anticiper);
}

}  // namespace

void TRendu::DessinTriangles(int16_t reg, float azimut, float elevation, float g) {
  Triangles<false>(hote_, journal_, reg, azimut, elevation, g, 0.0f);
}

void TRendu::DessinTrianglesMer(int16_t reg, float azimut, float elevation, float g,
                                float niveauMer) {
  Triangles<true>(hote_, journal_, reg, azimut, elevation, g, niveauMer);
}
