// SPDX-License-Identifier: MIT
// The texture maps' files: the maps made from the heights, written as our PNG files.
#include "fichiers/cartes_texture.h"

#include "fichiers/parametres_fichier.h"
#include "fichiers/png.h"
#include "render/textures/carte_couleurs.h"
#include "render/textures/carte_masques.h"
#include "render/textures/normales.h"

void EcrireCartesTexture(const TDescription& d, const CarreHauteurs& g, const TCartesTexture& cartes) {
  if (cartes.couleurs.empty() && cartes.normales.empty() && cartes.masques.empty()) return;
  const std::vector<TexteFichier> textes = TextesImage(d, g);
  const int cote = g.taille + 1;
  if (!cartes.couleurs.empty())
    EcrirePngCouleur(cartes.couleurs, cote, cote,
                     CarteCouleurs(g, d.affinage, d.vue.mer, d.vue.niveauMer, d.vue.etendueCarte).data(), textes);
  if (!cartes.normales.empty())
    EcrirePngCouleur(cartes.normales, cote, cote, CarteNormales(g, d.echelleHauteur).data(), textes);
  if (!cartes.masques.empty())
    EcrirePngRgba(cartes.masques, cote, cote,
                  CarteMasques(g, d.affinage, d.vue.mer, d.vue.niveauMer, d.echelleHauteur).data(), textes);
}
