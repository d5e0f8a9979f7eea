// SPDX-License-Identifier: MIT
// The page's height exports, in memory: every format of the tool's --hauteurs, the refined sizes included.
#include <emscripten.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "fichiers/empreinte.h"
#include "fichiers/formats_16bits.h"
#include "fichiers/formats_maillage.h"
#include "fichiers/parametres_fichier.h"
#include "fichiers/png_bandes.h"
#include "fichiers/png_formats.h"
#include "fichiers/solide_stl.h"
#include "terrain/affinage.h"
#include "terrain/carre_hauteurs.h"
#include "web/etat_page.h"
#include "web/fragment.h"

namespace {

std::vector<uint8_t> Fichier;  // the last file made, until the next

// What f receives, as one block of memory; false when memory runs out.
bool EnMemoire(const std::function<bool(std::FILE*)>& ecrire) {
  char* octets = nullptr;
  size_t n = 0;
  std::FILE* f = open_memstream(&octets, &n);
  if (!f) return false;
  const bool fait = ecrire(f);
  const bool ferme = std::fclose(f) == 0;
  if (fait && ferme) Fichier.assign(octets, octets + n);
  std::free(octets);
  return fait && ferme;
}

// As the tool writes them: the comment lines, the 16-bit scale, the STL header.
std::vector<std::string> Commentaires(const std::vector<TexteFichier>& textes) {
  std::vector<std::string> lignes;
  for (const TexteFichier& t : textes) lignes.push_back(t.cle + ": " + t.valeur);
  return lignes;
}

std::string EnteteStl(const ValeursQuelvan& q, const CarreHauteurs& g) {
  return "quelvan numero=" + std::to_string(q.numero) + " iterations=" + std::to_string(q.iter) +
         " altitude=" + std::to_string(q.altitude) + " empreinte=" + TexteEmpreinte(EmpreinteHauteurs(g));
}

void Texte(std::FILE* f, const std::vector<TexteFichier>& textes, const CarreHauteurs& g) {
  for (const std::string& c : Commentaires(textes)) std::fprintf(f, "# %s\n", c.c_str());
  for (int r = 0; r <= g.taille; ++r)
    for (int c = 0; c <= g.taille; ++c)
      std::fprintf(f, c < g.taille ? "%lld " : "%lld\n", static_cast<long long>(llrintf(g(r, c))));
}

}  // namespace

extern "C" {

// The heights of the landscape in use in the format named by its ending
// (txt, pgm, png, r16, obj, stl), refined and based as the page's state says,
// with the parameter text of the state (no graine=: the heights do not
// depend on it), as the tool's --hauteurs writes them. Returns the file's
// bytes (their count in *taille), or null.
EMSCRIPTEN_KEEPALIVE const uint8_t* quelvan_hauteurs(const char* format, int32_t* taille) {
  TLigneCommande l = EtatPage();
  l.vue.graine.reset();
  l.vue.incomplet = false;
  const int affinage = l.affinage;
  const std::string fragment = TexteFragment(l);
  const GrilleAffinee affinee = affinage ? Affiner(affinage) : GrilleAffinee{};
  const CarreHauteurs g = affinage ? affinee.Carre() : CarreAltitudes();
  std::string parametres = fragment;
  for (char& c : parametres)
    if (c == '&') c = ' ';
  std::vector<TexteFichier> textes = {{CleParametres, parametres},
                                      {CleEmpreinte, TexteEmpreinte(EmpreinteHauteurs(g))},
                                      {"Software", "quelvan-render " QUELVAN_VERSION}};
  const std::string f = format;
  const int cote = g.taille + 1;
  bool fait = false;
  if (f == "txt") {
    fait = EnMemoire([&](std::FILE* s) { return Texte(s, textes, g), true; });
  } else if (f == "obj") {
    fait = EnMemoire([&](std::FILE* s) { return EcrireObj(s, g, Commentaires(textes)), true; });
  } else if (f == "stl") {
    fait = EnMemoire([&](std::FILE* s) {
      return EcrireStl(s, g, EnteteStl(l.quelvan, g), EpaisseurSocle(l.socle, g.taille)), true;
    });
  } else if (f == "pgm" || f == "png" || f == "r16") {
    const Echelle e = EchelleHauteurs(g);
    const std::vector<uint16_t> valeurs = Hauteurs16(g, e);
    textes.push_back({"quelvan-echelle", "0=" + std::to_string(e.min) + " 65535=" + std::to_string(e.max)});
    fait = EnMemoire([&](std::FILE* s) {
      if (f == "png") return EcrirePngBandes(s, FormatGris16, cote, cote, valeurs.data(), TFiltrePng::Dessus, textes,
                                             BandesPng, 1);
      if (f == "pgm") EcrirePgm(s, cote, valeurs, Commentaires(textes));
      else EcrireR16(s, valeurs);
      return true;
    });
  }
  if (!fait) return nullptr;
  *taille = static_cast<int32_t>(Fichier.size());
  return Fichier.data();
}

}  // extern "C"
