// The point renderer: one pixel per cell, at its corner P1, in the colour of
// the cell's first triangle.
#include <cstdint>

#include "render/dessin_perspective.h"
#include "render/passe.h"
#include "render/points_projection.h"

namespace {

// What a strip needs of one grid column at rows 0, S, 2S, ...: the screen
// position (only an old edge's P1 is drawn), the Surface value for the sea
// test, and the rounded height for the shade. Kept as flat arrays so the
// strip's loop reads them without the traversal's per-point records.
struct TColonnePoints {
  void Viser(int c) {
    colonne = c;
    valides = 0;
  }
  void Oublier() { valides = 0; }  // Surface changed under the pass

  int colonne = 0;
  int valides = 0;  // rows 0 .. (valides - 1) * S are filled
  TEcran ecran[CoteGrille];
  int32_t h[CoteGrille];  // kHorsEntier: the literal Ombre decides
  float surface[CoteGrille];
};

// No rounded height below 2^24 in magnitude reaches this.
constexpr int32_t kHorsEntier = INT32_MIN;

inline void Arrondir(TColonnePoints& col, int k) {
  const float s = col.surface[k];
  col.h[k] = std::fabs(s) < LimiteOmbreRapide ? static_cast<int32_t>(ArrondiDouble(s)) : kHorsEntier;
}

inline void Remplir(TColonnePoints& col, int k, TEcran e, float s) {
  col.ecran[k] = e;
  col.surface[k] = s;
  Arrondir(col, k);
}

// Rows valides .. n of the column; from row 0 the projection is carried
// down the column, a later extension (Taille grown) projects each point.
void Completer(TColonnePoints& col, const TVue& vue, int n) {
  const int c = col.colonne;
  if (col.valides == 0 && n >= 0) {
    TProjectionPaire projection;
    projection.Viser(vue, c);
    projection.Colonne(vue, n, col.ecran, [&col](int k, float h) {
      col.surface[k] = h;
      Arrondir(col, k);
    });
    col.valides = n + 1;
    return;
  }
  for (int k = col.valides; k <= n; ++k) {
    const int r = k * vue.S;
    Remplir(col, k, Projeter(vue, r, c), Surface[r][c]);
  }
  if (col.valides < n + 1) col.valides = n + 1;
}

// The shade of Ombre(P1, P2, P4): P2 is a row step below P1, P4 a column
// step beside P2, so with S and D fixed it depends on the two rounded height
// differences from P1 and on Lumiere only, and each pair is shaded once
// until Lumiere changes. The shades stay known from pass to pass while S, D
// and Lumiere stay the same (a thread's passes share them).
class TOmbresPoints {
 public:
  TOmbresPoints(int16_t S, int16_t D) : S_(S), D_(D), memoire_(Memoire()) { Verifier(); }

  // Between strips: the light may have been recomputed, and a nested pass
  // may have used the shades for its own S and D.
  void Verifier() {
    TMemoire& m = memoire_;
    const TVecteur& l = m.lumiere;
    if (m.valide && m.S == S_ && m.D == D_ && l.X == Lumiere.X && l.Y == Lumiere.Y && l.Z == Lumiere.Z)
      return;
    for (uint16_t& c : m.connues) c = kInconnue;
    m.S = S_;
    m.D = D_;
    m.lumiere = Lumiere;
    m.valide = true;
  }

  uint8_t Ombre(const TColonnePoints& bord, const TColonnePoints& milieu, int k, int16_t S) {
    const int32_t h1 = bord.h[k - 1];
    const int32_t h2 = bord.h[k];
    const int32_t h4 = milieu.h[k];
    if (h1 != kHorsEntier && h2 != kHorsEntier && h4 != kHorsEntier) {
      const uint32_t i = static_cast<uint32_t>(h2 - h1 + kRayon);
      const uint32_t j = static_cast<uint32_t>(h4 - h1 + kRayon);
      const int r1 = (k - 1) * S;
      const int r2 = k * S;
      if (i < kCote && j < kCote) {
        uint16_t& connue = memoire_.connues[i * kCote + j];
        if (connue == kInconnue)
          connue = OmbreRapide({r1, bord.colonne, h1}, {r2, bord.colonne, h2}, {r2, milieu.colonne, h4});
        return static_cast<uint8_t>(connue);
      }
      return OmbreRapide({r1, bord.colonne, h1}, {r2, bord.colonne, h2}, {r2, milieu.colonne, h4});
    }
    return OmbrePoints(Point(bord, k - 1, S), Point(bord, k, S), Point(milieu, k, S));
  }

 private:
  static constexpr int kRayon = 64;
  static constexpr int kCote = 2 * kRayon + 1;
  static constexpr uint16_t kInconnue = 0xFFFF;

  struct TMemoire {
    int16_t S = 0, D = 0;
    bool valide = false;
    TVecteur lumiere;
    uint16_t connues[kCote * kCote];
  };
  static TMemoire& Memoire() {
    thread_local TMemoire memoire;
    return memoire;
  }

  static TPointGrille Point(const TColonnePoints& col, int k, int16_t S) {
    TPointGrille p;
    p.surface = col.surface[k];
    p.ombre = {k * S, col.colonne, col.h[k] == kHorsEntier ? 0 : col.h[k]};
    p.entier = col.h[k] != kHorsEntier;
    return p;
  }

  int16_t S_, D_;
  TMemoire& memoire_;
};

}  // namespace

// The strips of ParcourirBandes over flat columns, each cell's drawing in
// one loop: the changed area is kept in locals and given to the bitmap as a
// few zones per strip, before the strip is shown.
void TRendu::DessinPoints(int16_t reg, float azimut, float elevation, float g, float niveauMer) {
  TTrame trame(hote_);
  const TVue vue = PreparerVue(reg, azimut, elevation, g, trame.Largeur(), trame.Hauteur());
  if (!TraverseePossible(vue)) return;
  TBitmap& bitmap = trame.Bitmap();
  TColor* const pixels = bitmap.Pixels();
  const uint32_t largeur = static_cast<uint32_t>(bitmap.Width());
  const uint32_t hauteur = static_cast<uint32_t>(bitmap.Height());
  TJournal* journal = journal_;
  const float plan = -niveauMer;
  TOmbresPoints ombres(vue.S, vue.D);
  const int16_t S = vue.S;
  ParcourirBandes<TColonnePoints>(vue, trame, ombres, [&](TColonnePoints& ancienne, TColonnePoints& nouvelle, int n) {
    Completer(ancienne, vue, n);
    Completer(nouvelle, vue, n);
    const TColonnePoints& bord = ancienne;
    const TColonnePoints& milieu = nouvelle;
    // A strip's points run along a slanted line across the picture: small
    // zones along it, rather than the box around it, tell the window what to
    // copy. One zone per run of cells.
    constexpr int kParZone = 64;
    for (int debut = 1; debut <= n; debut += kParZone) {
      const int fin = std::min(n, debut + kParZone - 1);
      int32_t gauche = INT32_MAX, haut = INT32_MAX, droite = INT32_MIN, bas = INT32_MIN;
      for (int k = debut; k <= fin; ++k) {
        // The test corner is P2, not the drawn P1.
        const TColor couleur = bord.surface[k] >= plan ? CouleurMer() : Vert(ombres.Ombre(bord, milieu, k, S));
        const int32_t x = bord.ecran[k - 1].X;
        const int32_t y = bord.ecran[k - 1].Y;
        if (static_cast<uint32_t>(x) < largeur && static_cast<uint32_t>(y) < hauteur) {
          pixels[static_cast<size_t>(y) * largeur + static_cast<size_t>(x)] = couleur;
          gauche = std::min(gauche, x);
          haut = std::min(haut, y);
          droite = std::max(droite, x);
          bas = std::max(bas, y);
        }
        if (journal) journal->push_back({couleur, 1, {{x, y}, {}, {}}});
      }
      if (gauche <= droite) bitmap.MarquerZone({gauche, haut, droite + 1, bas + 1});
    }
  });
}
