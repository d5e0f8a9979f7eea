// SPDX-License-Identifier: MIT
// The page's picture as one of our PNG files, in memory: its pixels, its parameters and check value.
#include <emscripten.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "fichiers/empreinte.h"
#include "fichiers/parametres_fichier.h"
#include "fichiers/png_bandes.h"
#include "fichiers/png_filtre.h"
#include "fichiers/png_formats.h"
#include "terrain/carre_hauteurs.h"

namespace {

std::vector<uint8_t> Fichier;  // the last file made, until the next

}  // namespace

extern "C" {

// The picture (RGBA as the canvas holds it) with the parameter text of the
// pass that drew it (the fragment's pairs, the landscape in use), written as
// the tool writes its pictures: the bands of our own deflate. Returns the
// file's bytes (their count in *taille), or null when memory runs out.
EMSCRIPTEN_KEEPALIVE const uint8_t* quelvan_png(const uint32_t* rgba, int largeur, int hauteur, const char* fragment,
                                                int32_t* taille) {
  std::vector<TColor> couleurs(static_cast<size_t>(largeur) * static_cast<size_t>(hauteur));
  for (size_t i = 0; i < couleurs.size(); ++i) couleurs[i] = rgba[i] & 0xFFFFFFu;
  std::string parametres = fragment;
  for (char& c : parametres)
    if (c == '&') c = ' ';
  const std::vector<TexteFichier> textes = {{CleParametres, parametres},
                                            {CleEmpreinte, TexteEmpreinte(EmpreinteHauteurs(CarreAltitudes()))},
                                            {"Software", "quelvan-render " QUELVAN_VERSION}};
  char* octets = nullptr;
  size_t n = 0;
  std::FILE* f = open_memstream(&octets, &n);
  if (!f) return nullptr;
  const bool fait = EcrirePngBandes(f, FormatCouleur, largeur, hauteur, couleurs.data(),
                                    ChoisirFiltre(largeur, hauteur, couleurs.data()), textes, BandesPng, 1);
  const bool ferme = std::fclose(f) == 0;
  if (fait && ferme) Fichier.assign(octets, octets + n);
  std::free(octets);
  if (!fait || !ferme) return nullptr;
  *taille = static_cast<int32_t>(Fichier.size());
  return Fichier.data();
}

}  // extern "C"
