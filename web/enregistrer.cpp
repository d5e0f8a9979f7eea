// SPDX-License-Identifier: MIT
// The page's files, made by the files library's own writers in the module's memory: a picture, the heights.
#include <emscripten.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "fichiers/hauteurs.h"
#include "fichiers/parametres_fichier.h"
#include "fichiers/png.h"
#include "fichiers/raison_systeme.h"
#include "render/canvas/couleur.h"
#include "web/etat_page.h"

namespace {

std::vector<uint8_t> Fichier;  // the last file made, until the next

// The module's file system starts with a mask that leaves a new file
// unreadable; the writers give new files 0666 less the mask, as on a desktop.
[[maybe_unused]] const bool kMasque = (umask(022), true);

// The writers write to a path: the module's file system is in its memory,
// and the file, once read back, leaves it.
const uint8_t* Lire(const std::string& chemin, int32_t* taille) {
  Fichier.clear();
  std::FILE* f = std::fopen(chemin.c_str(), "rb");
  if (!f) throw std::runtime_error("impossible de relire " + chemin + " : " + RaisonSysteme(errno));
  uint8_t bloc[1 << 16];
  for (size_t n; (n = std::fread(bloc, 1, sizeof bloc, f)) > 0;) Fichier.insert(Fichier.end(), bloc, bloc + n);
  std::fclose(f);
  std::remove(chemin.c_str());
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
    EcrirePngCouleur("/image.png", largeur, hauteur, couleurs.data(), TextesImage(EtatPage()));
    return Lire("/image.png", taille);
  } catch (const std::exception& e) {
    pourquoi = e.what();
  }
  *raison = pourquoi.c_str();
  return nullptr;
}

// The heights of the landscape in use in the format of the ending (.txt,
// .pgm, .png, .r16, .obj, .stl), refined and based as the state says, as the
// tool's --hauteurs writes them (no graine=: the heights do not depend on it).
EMSCRIPTEN_KEEPALIVE const uint8_t* quelvan_hauteurs(const char* fin, int32_t* taille, const char** raison) {
  static std::string pourquoi;
  try {
    TDescription d = EtatPage();
    d.vue.graine.reset();
    d.vue.incomplet = false;
    const std::string chemin = std::string("/hauteurs") + fin;
    EcrireHauteurs(chemin, d);
    return Lire(chemin, taille);
  } catch (const std::exception& e) {
    pourquoi = e.what();
  }
  *raison = pourquoi.c_str();
  return nullptr;
}

}  // extern "C"
