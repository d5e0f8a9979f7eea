// SPDX-License-Identifier: MIT
// The turntable's frames drawn one after another in this process and joined into an APNG.
#include "fichiers/tour.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "equipe/equipe.h"
#include "fichiers/apng.h"
#include "fichiers/ecriture.h"
#include "fichiers/hote_image.h"
#include "fichiers/png_bandes.h"
#include "fichiers/png_filtre.h"
#include "fichiers/raison_systeme.h"
#include "fichiers/source_description.h"
#include "render/passe.h"
#include "terrain/alea.h"

namespace {

// One frame as a PNG file in memory, through the banded writer.
std::vector<uint8_t> Image(const TDescription& d, const std::vector<TexteFichier>& textes) {
  SourceDescription source(d);
  HoteImage hote(d.vue.largeur, d.vue.hauteur);
  TRendu rendu(source, hote);
  rendu.Dessiner();
  const TPixels& pixels = hote.Pixels();
  char* octets = nullptr;
  size_t taille = 0;
  std::FILE* f = open_memstream(&octets, &taille);
  if (!f) return {};
  const int w = hote.LargeurImage(), h = hote.HauteurImage();
  const bool ok = EcrirePngBandes(f, FormatCouleur, w, h, pixels.data(), ChoisirFiltre(w, h, pixels.data()), textes,
                                  kBandesPng, std::min(FilsMachine(), 8));
  const bool ferme = std::fclose(f) == 0;
  std::vector<uint8_t> png;
  if (ok && ferme) png.assign(octets, octets + taille);
  std::free(octets);
  return png;
}

}  // namespace

int32_t AzimutTour(int32_t azimut, int k, int n) {
  const int64_t t = int64_t{360} * k;
  int64_t q = t / n;
  const int64_t reste = t % n;
  if (2 * reste > n || (2 * reste == n && q % 2 != 0)) ++q;
  int64_t a = azimut + q;
  if (a > 360) a -= 360;
  return static_cast<int32_t>(a);
}

void EcrireTour(const TDescription& d, const std::string& chemin, int images, const std::vector<TexteFichier>& textes) {
  const uint32_t depart = Graine;
  EcrireAtomique(chemin, [&](std::FILE* f) {
    TApng apng(f, images, kDelaiTourMs);
    for (int k = 0; k < images; ++k) {
      TDescription vue = d;
      vue.vue.azimut = AzimutTour(d.vue.azimut, k, images);
      Graine = depart;
      if (!apng.Ajouter(Image(vue, k == 0 ? textes : std::vector<TexteFichier>{})))
        throw EErreurEcriture("impossible d'écrire " + SansControle(chemin) + " : compression de l'image " +
                              std::to_string(k + 1) + " impossible (mémoire insuffisante)");
    }
    if (!apng.Terminer()) throw EErreurEcriture("impossible d'écrire " + SansControle(chemin));
  });
}
