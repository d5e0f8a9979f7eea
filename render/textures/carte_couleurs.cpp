// SPDX-License-Identifier: MIT
// The colour map from the heights, on the map renderer's scale.
#include "render/textures/carte_couleurs.h"

#include <cmath>

#include "render/canvas/couleur.h"
#include "render/exact/teinte_carte.h"
#include "render/extremes_carte.h"
#include "terrain/surface.h"

namespace {

// The level with no sea shown (the pass's own), below any grown height.
constexpr float kSansMer = -100000.0f;

// The extremes of Surface as it stands.
TEtendueCarte ExtremesSurface() {
  TEtendueCarte e;
  ExtremesCarte(e.haut, e.bas);
  return e;
}

}  // namespace

TEtendueCarte EtendueCouleurs(bool mer, int32_t niveauMer) {
  PreparerSurface(mer, static_cast<int16_t>(niveauMer));
  return ExtremesSurface();
}

std::vector<uint32_t> CarteCouleurs(const CarreHauteurs& g, int affinage, bool mer, int32_t niveauMer,
                                    const std::optional<TEtendueCarte>& etendue) {
  const int16_t m = static_cast<int16_t>(niveauMer);
  PreparerSurface(mer, m);
  const TEtendueCarte e = etendue ? *etendue : ExtremesSurface();
  float haut = e.haut;
  const float bas = e.bas;
  if (mer) haut = -static_cast<float>(m);
  // Heights 2^K times finer: every bound scaled by a power of two, which is
  // exact, so a point of the landscape itself takes its square's colour.
  const float unite = std::ldexp(1.0f, affinage);
  const float niveau = (mer ? static_cast<float>(m) : kSansMer) * unite;
  const TEchelleCarte echelle = EchelleCarte(haut * unite, bas * unite);
  const bool decalageEntier = EntierCarte(echelle.decalage);
  const int cote = g.taille + 1;
  std::vector<uint32_t> carte(static_cast<size_t>(cote) * cote);
  for (int r = 0; r < cote; ++r)
    for (int c = 0; c < cote; ++c) {
      const float h = g(r, c);
      // The cell as the sea pass writes it: a flooded point holds the sea surface.
      const float v = mer && niveau >= h ? -niveau : -h;
      carte[static_cast<size_t>(r) * cote + c] =
          -niveau > v ? Vert(TeinteCarteRapide(echelle, decalageEntier, v)) : clBlue;
    }
  return carte;
}
