// SPDX-License-Identifier: MIT
// The texture maps' files: the maps made from the heights, written as our PNG files.
#include "fichiers/cartes_texture.h"

#include <algorithm>

#include "equipe/equipe.h"
#include "fichiers/ecriture.h"
#include "fichiers/parametres_fichier.h"
#include "fichiers/png.h"
#include "fichiers/png_bandes.h"
#include "fichiers/raison_systeme.h"
#include "render/textures/carte_couleurs.h"
#include "render/textures/carte_masques.h"
#include "render/textures/normales.h"

namespace {

void LigneRgba(const void* source, int largeur, int y, uint8_t* ligne) {
  const uint32_t* c = static_cast<const uint32_t*>(source) + static_cast<size_t>(y) * static_cast<size_t>(largeur);
  for (int x = 0; x < largeur; ++x, ligne += 4)
    for (int k = 0; k < 4; ++k) ligne[k] = static_cast<uint8_t>(c[x] >> (8 * k));
}

// 8-bit RGBA from red + 256 green + 65536 blue + 2^24 alpha.
const FormatPng FormatRgba{8, 6, 4, LigneRgba};

void EcrireRgba(const std::string& chemin, int cote, const std::vector<uint32_t>& pixels,
                const std::vector<TexteFichier>& textes) {
  EcrireAtomique(chemin, [&](std::FILE* f) {
    if (!EcrirePngBandes(f, FormatRgba, cote, cote, pixels.data(), TFiltrePng::Dessus, textes, BandesPng,
                         std::min(FilsMachine(), 8)))
      throw EErreurEcriture("impossible d'écrire " + SansControle(chemin) + " : compression impossible (mémoire insuffisante)");
  });
}

}  // namespace

void EcrireCartesTexture(const TLigneCommande& l, const CarreHauteurs& g) {
  if (l.couleurs.empty() && l.normales.empty() && l.masques.empty()) return;
  const std::vector<TexteFichier> textes = TextesImage(l, g);
  const int cote = g.taille + 1;
  if (!l.couleurs.empty())
    EcrirePngCouleur(l.couleurs, cote, cote, CarteCouleurs(g, l.affinage, l.vue.mer, l.vue.niveauMer).data(), textes);
  if (!l.normales.empty()) EcrirePngCouleur(l.normales, cote, cote, CarteNormales(g, l.echelleHauteur).data(), textes);
  if (!l.masques.empty())
    EcrireRgba(l.masques, cote, CarteMasques(g, l.affinage, l.vue.mer, l.vue.niveauMer, l.echelleHauteur), textes);
}
