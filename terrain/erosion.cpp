// SPDX-License-Identifier: MIT
// Erosion of a square of heights: the steps on bands of rows, then the heights back.
#include "terrain/erosion.h"

#include <algorithm>

#include "terrain/erosion_etat.h"
#include "terrain/erosion_modele.h"

namespace {

// A side of 513 points makes 33 tasks, the last of a single row.
constexpr int kLignesParTache = 16;

}  // namespace

float HauteurEntiere(int64_t fixe) {
  const int64_t q = fixe >> erosion::kBits;  // floor
  const int64_t reste = fixe - q * erosion::kUnite;
  const int64_t moitie = erosion::kUnite / 2;
  // The floor keeps reste in 0..4095 below zero too: -6144 (-1.5) gives q = -2 and reste = 2048, a
  // tie that stays on the even -2.
  const int64_t entier = reste > moitie || (reste == moitie && (q & 1) != 0) ? q + 1 : q;
  return static_cast<float>(entier);
}

bool Eroder(const CarreModifiable& carre, const TErosion& e, int echelle, const TExecuteur& executer,
            const std::function<bool(int)>& suivre) {
  if (e.pas <= 0) return true;
  TEtatErosion etat(carre, e, echelle);
  const int taches = (etat.cote + kLignesParTache - 1) / kLignesParTache;
  const auto parBandes = [&](void (*passe)(TEtatErosion&, int, int)) {
    const auto bande = [&](int j) {
      passe(etat, j * kLignesParTache, std::min(etat.cote, (j + 1) * kLignesParTache));
    };
    if (executer)
      executer(taches, bande);
    else
      for (int j = 0; j < taches; ++j) bande(j);
  };
  for (int k = 1; k <= e.pas; ++k) {
    parBandes(PasserTuyaux);
    // Cells at a band's edge read flux, concentration and eboulis from the next band's rows, so
    // the first pass must have finished on the whole grid.
    parBandes(PasserCellules);
    etat.courant = 1 - etat.courant;
    // The steps work on etat's own copy, so a refusal, even after the last step, leaves carre
    // unwritten.
    if (suivre && !suivre(k)) return false;
  }
  const int32_t* const b = etat.terre[etat.courant].data();
  const int32_t* const s = etat.sediment[etat.courant].data();
  for (int r = 0; r < etat.cote; ++r)
    for (int c = 0; c < etat.cote; ++c) {
      const std::size_t i = static_cast<std::size_t>(r) * etat.cote + c;
      // Sediment still in suspension settles where it is; the remaining water is dropped.
      carre.cellules[r * carre.pas + c] = HauteurEntiere(static_cast<int64_t>(b[i]) + s[i]);
    }
  return true;
}
