// SPDX-License-Identifier: MIT
// The traversal both perspective renderers make: the grid by strips, each
// between two columns, far side first.
#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>

#include "render/passe.h"
#include "render/perspective/colonne.h"
#include "render/colonnes_anticipees.h"
#include "render/perspective/ombres.h"
#include "render/perspective/vue.h"
#include "render/trame.h"
#include "terrain/grille.h"

// The view set-up allows a traversal: every strip column and row it reads
// then stays within 0..512, also when a nested construction changes Taille.
inline bool TraverseePossible(const TVue& vue) { return vue.S >= 1 && vue.S <= Taille; }

// Cells in a strip: J = S, 2S, ... while (J - Taille) * S <= 0, the body
// once at least. Taille is read afresh for every strip.
inline int CellulesBande(int16_t S) {
  int n = 0;
  int16_t J = S;
  do {
    ++n;
    J = static_cast<int16_t>(J + S);
  } while (static_cast<int32_t>(J - Taille) * S <= 0);
  return n;
}

// The same count without the walk, for 1 <= S and Taille within the grid's
// capacity, where J never leaves 16 bits: the last J is the first multiple of
// S beyond Taille, so n = Taille / S, and 1 at the least.
inline int CellulesBandeDirect(int16_t S) {
  if (S < 1 || Taille < 0 || Taille >= kCoteGrille) return CellulesBande(S);
  return std::max(1, Taille / S);
}

// The strips far side first, each between two columns of the grid: its old
// edge I - D and its new one I, which is the next strip's old edge. bande(
// bord, milieu, n) draws the strip's n cells, both columns placed down to
// row n S; then come the frame protocol and the checks of what was kept of
// the grid (a column's Oublier when a nested pass rewrote Surface) and of the
// light (ombres.Verifier). With `anticiper`, the columns are placed ahead on
// a thread of their own while the strips are drawn (see TColonnesAnticipees
// for when it starts); once the messages between two strips have changed
// Surface or Taille, the pass places its own, as it does without it.
template <class Bande>
void ParcourirBandes(const TVue& vue, TTrame& trame, TOmbres& ombres, Bande&& bande, bool anticiper = false) {
  if (!TraverseePossible(vue)) return;
  const int16_t D = vue.D;
  TColonne colonnes[2];
  TColonne* ancienne = &colonnes[0];
  TColonne* nouvelle = &colonnes[1];
  TColonnesAnticipees anticipees(vue, anticiper);
  uint32_t generation = GenerationSurface;
  const int16_t taille = Taille;
  int16_t I = vue.I0;
  int bandes = 0;  // strips drawn
  if (!anticipees.Actif()) ancienne->Viser(I - D);
  do {
    // Nothing runs within a strip: Taille and Surface hold still until its end.
    const int n = CellulesBandeDirect(vue.S);
    TColonne* bord = ancienne;
    TColonne* milieu = nouvelle;
    if (anticipees.Actif()) {
      // Columns bandes and bandes + 1; one that raised is placed here again.
      bord = anticipees.Colonne(bandes);
      milieu = anticipees.Colonne(bandes + 1);
      if (!bord || !milieu) {
        if (bord) *ancienne = *bord;
        anticipees.Arreter();
        if (!bord) ancienne->Viser(I - D);
        bord = ancienne;
        milieu = nouvelle;
      }
    }
    if (milieu == nouvelle) nouvelle->Viser(I);
    bord->Jusqua(vue, n);
    milieu->Jusqua(vue, n);
    bande(static_cast<const TColonne&>(*bord), static_cast<const TColonne&>(*milieu), n);
    trame.FinRangee();
    ++bandes;
    if (anticipees.Actif()) {
      if (GenerationSurface != generation || Taille != taille || Interrompu) {
        // Keeps the new edge as the pass would have it, and places the rest here.
        *nouvelle = *milieu;
        anticipees.Arreter();
      } else {
        anticipees.Liberer(bandes);
      }
    }
    if (GenerationSurface != generation) {
      generation = GenerationSurface;
      nouvelle->Oublier();
    }
    ombres.Verifier();
    if (Interrompu) break;
    std::swap(ancienne, nouvelle);
    I = static_cast<int16_t>(I + D);
  } while (static_cast<int32_t>(I - vue.I1) * D <= 0);
}
