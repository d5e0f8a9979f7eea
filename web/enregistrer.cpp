// SPDX-License-Identifier: MIT
// The page's files, made by the files library's own writers into memory: a picture, the heights.
#include <emscripten.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "fichiers/cartes_texture.h"
#include "fichiers/hauteurs.h"
#include "fichiers/parametres_fichier.h"
#include "fichiers/png.h"
#include "fichiers/puits.h"
#include "render/canvas/couleur.h"
#include "render/textures/echelle_hauteur.h"
#include "terrain/affinage.h"
#include "web/etat_page.h"

namespace {

std::vector<uint8_t> Fichier;  // the last file made, until the next

const uint8_t* Rendre(const PuitsMemoire& puits, int32_t* taille) {
  Fichier = puits.Octets();
  *taille = static_cast<int32_t>(Fichier.size());
  return Fichier.data();
}

}  // namespace

extern "C" {

// The picture (RGBA as the canvas holds it) drawn from the page's state (the
// pass's own values and random state), as the tool writes its pictures.
// Returns the file's bytes (their count in *taille), or null with the
// reason in *raison.
EMSCRIPTEN_KEEPALIVE const uint8_t* quelvan_png(const uint32_t* rgba, int largeur, int hauteur, int32_t* taille,
                                                const char** raison) {
  static std::string pourquoi;
  try {
    std::vector<TColor> couleurs(static_cast<size_t>(largeur) * static_cast<size_t>(hauteur));
    for (size_t i = 0; i < couleurs.size(); ++i) couleurs[i] = rgba[i] & 0xFFFFFFu;
    PuitsMemoire puits;
    EcrirePngCouleur(puits, largeur, hauteur, couleurs.data(), TextesImage(EtatPage()));
    return Rendre(puits, taille);
  } catch (const std::exception& e) {
    pourquoi = e.what();
  }
  *raison = pourquoi.c_str();
  return nullptr;
}

// The heights of the landscape in use in the format of the ending (.txt,
// .pgm, .png, .r16, .obj, .stl), or one of its texture maps (carte: 1
// colours, 2 normals, 3 masks; 0: the heights), refined, based and scaled
// as the state says, as the tool's --hauteurs, --couleurs, --normales and
// --masques write them (no graine=: the heights do not depend on it).
EMSCRIPTEN_KEEPALIVE const uint8_t* quelvan_hauteurs(const char* fin, int32_t carte, int32_t* taille,
                                                     const char** raison) {
  static std::string pourquoi;
  try {
    TDescription d = EtatPage();
    d.vue.graine.reset();
    d.vue.incomplet = false;
    const HauteursExport h(d.affinage, d.erosion);
    PuitsMemoire puits;
    if (carte > 0)
      EcrireCarteTexture(puits, static_cast<CarteTexture>(carte - 1), d, h.Carre());
    else
      EcrireHauteurs(puits, FormatDepuisNom(std::string("hauteurs") + fin), d, h.Carre());
    return Rendre(puits, taille);
  } catch (const std::exception& e) {
    pourquoi = e.what();
  }
  *raison = pourquoi.c_str();
  return nullptr;
}

// The meshes' height scale as typed in the export's field (spaces, a comma),
// as the files write it; "" when it is none.
EMSCRIPTEN_KEEPALIVE const char* quelvan_echelle(const char* tape) {
  static std::string texte;
  const auto e = LireEchelleTapee(tape);
  texte = e ? TexteEchelleHauteur(*e) : "";
  return texte.c_str();
}

// The export's choices, space-separated: the most refinement levels, then
// the height scales offered (the picture's proportions, 1), then the
// scale's bounds.
EMSCRIPTEN_KEEPALIVE const char* quelvan_choix_export() {
  static const std::string texte = std::to_string(kAffinageMax) + " " + TexteEchelleHauteur(kEchelleImage) + " " +
                                   TexteEchelleHauteur(kEchelleUnite) + " " +
                                   TexteEchelleHauteur({kEchelleHauteurMin}) + " " +
                                   TexteEchelleHauteur({kEchelleHauteurMax});
  return texte.c_str();
}

}  // extern "C"
