// SPDX-License-Identifier: MIT
// Thumbnails of landscapes, built and drawn aside.
#include "ui/vignette.h"

#include <algorithm>

#include "fichiers/hauteurs.h"
#include "fichiers/hote_image.h"
#include "fichiers/source_description.h"
#include "render/passe.h"
#include "terrain/alea.h"
#include "terrain/erosion_altitudes.h"
#include "terrain/parametres.h"
#include "ui/etat_garde.h"
#include "ui/parametres_passe.h"

// Turns landscape numbers and a view into a thumbnail's description, and renders descriptions off
// screen into a QImage. Drawing works on the shared terrain state in a fixed order: build, erode,
// set the random source, draw. Vignette puts a guard around that; DessinerAPart alone leaves the
// state changed.
TDescription DescriptionVignette(int32_t numero, int32_t iter, int32_t altitude, const OptionsVue& vue,
                                 const TErosion& erosion) {
  TDescription d;
  d.quelvan = {numero, iter, altitude};
  d.erosion = erosion;
  OptionsVue& v = d.vue;
  v.azimut = vue.azimut;
  v.elevation = vue.elevation;
  v.mer = vue.mer;
  v.niveauMer = vue.niveauMer;
  v.lazimut = vue.lazimut;
  v.lelevation = vue.lelevation;
  v.modeQuelvan = true;
  v.dessin = TModeDessin::Triangles;
  v.zoomAutomatique = false;
  // The factor is 148 / 591, about 0.25: a zoom of 2 becomes about 0.5.
  const float z = GrossissementAutomatique(static_cast<uint8_t>(iter)) * kLargeurVignette / 591.0f;
  v.grossissement = TexteReel(z, '.');
  // An iteration count of 9 is drawn at 6; 4 stays 4.
  v.regularite = std::min(iter, kRegulariteVignette);
  v.largeur = kLargeurVignette;
  v.hauteur = kHauteurVignette;
  return d;
}

QImage Vignette(const TDescription& description) {
  // Must exist before DessinerAPart touches the shared state; its destructor runs once the image
  // is made, or on an exception.
  const TEtatGarde garde(TailleDepuisIterations(static_cast<int16_t>(description.quelvan.iter)));
  return DessinerAPart(description);
}

QImage DessinerAPart(const TDescription& description, const std::function<bool(int)>& suivre) {
  CommandeConstruction(description.quelvan);
  if (!EroderAltitudes(description.erosion, ExecuteurEquipe(), suivre)) return {};
  // Set after building and eroding, so the pass starts here whatever they left in Graine.
  if (description.vue.graine) Graine = *description.vue.graine;
  SourceDescription source(description);
  HoteImage hote(description.vue.largeur, description.vue.hauteur);
  TRendu rendu(source, hote);
  rendu.Dessiner();
  QImage image(hote.LargeurImage(), hote.HauteurImage(), QImage::Format_RGB32);
  // Runs on across rows without a reset, so the pixels must be packed row by row. Red is the low
  // byte: 0x0000FF becomes 0xFFFF0000.
  const TColor* c = hote.Pixels().data();
  for (int y = 0; y < image.height(); ++y) {
    QRgb* ligneImage = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x, ++c)
      ligneImage[x] = qRgb(static_cast<int>(*c & 0xFF), static_cast<int>(*c >> 8 & 0xFF), static_cast<int>(*c >> 16 & 0xFF));
  }
  return image;
}
