// SPDX-License-Identifier: MIT
// The texture maps' files: the maps made from the heights, written as our PNG files.
#include "fichiers/cartes_texture.h"

#include "fichiers/parametres_fichier.h"
#include "fichiers/png.h"
#include "render/textures/carte_couleurs.h"
#include "render/textures/carte_masques.h"
#include "render/textures/normales.h"

namespace {

// The map's pixels: RGB for the colours and normals, RGBA for the masks.
std::vector<uint32_t> Pixels(CarteTexture carte, const TDescription& d, const CarreHauteurs& g) {
  switch (carte) {
    case CarteTexture::Couleurs:
      return CarteCouleurs(g, d.affinage, d.vue.mer, d.vue.niveauMer, d.vue.etendueCarte);
    case CarteTexture::Normales:
      return CarteNormales(g, d.echelleHauteur);
    case CarteTexture::Masques:
      break;
  }
  return CarteMasques(g, d.affinage, d.vue.mer, d.vue.niveauMer, d.echelleHauteur);
}

// The colour map's scale counts cells a larger landscape left: a map made
// without a recorded range records the one it took, so that the file alone
// gives its pixels back.
TDescription AvecEtendue(const TDescription& d) {
  TDescription e = d;
  if (!e.vue.etendueCarte) e.vue.etendueCarte = EtendueCouleurs(d.vue.mer, d.vue.niveauMer);
  return e;
}

}  // namespace

void EcrireCartesTexture(const TDescription& description, const CarreHauteurs& g, const TCartesTexture& cartes) {
  if (cartes.couleurs.empty() && cartes.normales.empty() && cartes.masques.empty()) return;
  const TDescription d = cartes.couleurs.empty() ? description : AvecEtendue(description);
  const std::vector<TexteFichier> textes = TextesImage(d, g);
  const int cote = g.taille + 1;
  if (!cartes.couleurs.empty())
    EcrirePngCouleur(cartes.couleurs, cote, cote, Pixels(CarteTexture::Couleurs, d, g).data(), textes);
  if (!cartes.normales.empty())
    EcrirePngCouleur(cartes.normales, cote, cote, Pixels(CarteTexture::Normales, d, g).data(), textes);
  if (!cartes.masques.empty())
    EcrirePngRgba(cartes.masques, cote, cote, Pixels(CarteTexture::Masques, d, g).data(), textes);
}

void EcrireCarteTexture(TPuits& puits, CarteTexture carte, const TDescription& description, const CarreHauteurs& g) {
  const TDescription d = carte == CarteTexture::Couleurs ? AvecEtendue(description) : description;
  const int cote = g.taille + 1;
  const std::vector<uint32_t> pixels = Pixels(carte, d, g);
  if (carte == CarteTexture::Masques)
    EcrirePngRgba(puits, cote, cote, pixels.data(), TextesImage(d, g));
  else
    EcrirePngCouleur(puits, cote, cote, pixels.data(), TextesImage(d, g));
}
