// SPDX-License-Identifier: MIT
// The turntable's frames drawn one after another in this process and joined into an APNG.
#include "fichiers/tour.h"

#include <cstdio>

#include "fichiers/apng.h"
#include "fichiers/ecriture.h"
#include "fichiers/hote_image.h"
#include "fichiers/png.h"
#include "fichiers/puits.h"
#include "fichiers/raison_systeme.h"
#include "fichiers/source_description.h"
#include "render/passe.h"
#include "terrain/alea.h"

namespace {

// One frame as a PNG file in memory, through the PNG writer.
std::vector<uint8_t> Image(const TDescription& d, const std::vector<TexteFichier>& textes) {
  SourceDescription source(d);
  HoteImage hote(d.vue.largeur, d.vue.hauteur);
  TRendu rendu(source, hote);
  rendu.Dessiner();
  PuitsMemoire puits;
  EcrirePngCouleur(puits, hote.LargeurImage(), hote.HauteurImage(), hote.Pixels().data(), textes);
  return puits.Octets();
}

}  // namespace

// Whole-number arithmetic keeps the rounding exact. With n = 16, k = 1 gives 360 / 16 = 22
// remainder 8, a tie that stays on the even 22; k = 3 gives 67 remainder 8, a tie that goes up to
// 68.
int32_t AzimutTour(int32_t azimut, int k, int n) {
  const int64_t t = int64_t{360} * k;
  int64_t q = t / n;
  const int64_t reste = t % n;
  if (2 * reste > n || (2 * reste == n && q % 2 != 0)) ++q;
  int64_t a = azimut + q;
  // 360 itself is kept; from azimut 350, a step of 22 gives 372, hence 12.
  if (a > 360) a -= 360;
  return static_cast<int32_t>(a);
}

void EcrireTour(const TDescription& d, const std::string& chemin, int images, const std::vector<TexteFichier>& textes) {
  // Copied before the first frame, because drawing a frame may move Graine on.
  const uint32_t depart = Graine;
  EcrireAtomique(chemin, [&](std::FILE* f) {
    PuitsFlux puits(f);
    TApng apng(puits, images, kDelaiTourMs);
    for (int k = 0; k < images; ++k) {
      TDescription vue = d;
      // Counted from d's azimuth, not from the previous frame's, so rounding errors do not add up
      // round the turn.
      vue.vue.azimut = AzimutTour(d.vue.azimut, k, images);
      Graine = depart;
      if (!apng.Ajouter(Image(vue, k == 0 ? textes : std::vector<TexteFichier>{})))
        throw EErreurEcriture("impossible d'écrire " + SansControle(chemin) + " : l'image " + std::to_string(k + 1) +
                              " n'a pas la taille de la première");
    }
    if (!apng.Terminer()) throw EErreurEcriture("impossible d'écrire " + SansControle(chemin));
  });
}
