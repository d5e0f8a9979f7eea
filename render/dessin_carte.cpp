// SPDX-License-Identifier: MIT
// The map renderer: the grid seen from above as squares, green by height, sea blue.
#include <cstdint>

#include "render/exact/bords_carte.h"
#include "render/exact/maille.h"
#include "render/exact/teinte_carte.h"
#include "render/extremes_carte.h"
#include "render/passe.h"
#include "render/trame.h"
#include "terrain/grille.h"

void TRendu::DessinCarte(int16_t reg, float z, float niveauMer) {
  // The extremes cover the whole array: leftovers of a larger landscape
  // count. A picture redrawn from its file takes the ones it recorded.
  float haut, bas;
  if (const std::optional<TEtendueCarte> e = source_.EtendueCarte()) {
    haut = e->haut;
    bas = e->bas;
  } else {
    ExtremesCarte(haut, bas);
  }
  etendueCarte_ = TEtendueCarte{haut, bas};
  TTrame trame(hote_);
  TCanvas& canvas = trame.Canvas();
  const int16_t s = Maille(Taille, reg);
  if (source_.Mer()) haut = -niveauMer;  // what a flooded cell holds
  const TEchelleCarte echelle = EchelleCarte(haut, bas);
  if (s < 1 || s > Taille) return;  // no strip would stay within the grid

  const float mer = -niveauMer;
  const bool decalageEntier = EntierCarte(echelle.decalage);
  const int16_t derniereBande = static_cast<int16_t>(Taille - s);
  // The squares' left and right edges depend on the row alone: each is
  // rounded once, for the first strip that reaches it.
  int32_t gauche[kCoteGrille];
  int32_t droite[kCoteGrille];
  int bords = 0;
  int16_t q = 0;
  do {
    // A nested construction may have shrunk Taille: a column below 0 is
    // outside the grid and its strip stays empty.
    const int c = Taille - q;
    if (c >= 0) {
      const TBordsCarte rangee = BordsCarte(q, s, z);
      const int32_t y1 = rangee.debut;
      const int32_t y2 = rangee.fin;
      const bool visible = y1 != y2;
      int16_t p = s;
      int k = 1;
      do {
        for (; bords <= k; ++bords) {
          const TBordsCarte colonne = BordsCarte(static_cast<int16_t>(bords * s), s, z);
          gauche[bords] = colonne.debut;
          droite[bords] = colonne.fin;
        }
        // A square narrower than a pixel covers none (a zoom below 1):
        // its rectangle would draw nothing.
        if (visible && gauche[k] != droite[k]) {
          const float v = Surface[p][c];
          const TColor couleur = mer > v ? Vert(TeinteCarteRapide(echelle, decalageEntier, v)) : clBlue;
          canvas.Brush.Color = couleur;
          canvas.Pen.Color = couleur;
          canvas.Rectangle(gauche[k], y1, droite[k], y2);
        }
        p = static_cast<int16_t>(p + s);
        ++k;
      } while (static_cast<int32_t>(p - Taille) * s <= 0);
    }
    trame.FinRangee();
    if (Interrompu) break;
    q = static_cast<int16_t>(q + s);
  } while (static_cast<int32_t>(q - derniereBande) * s <= 0);
}
