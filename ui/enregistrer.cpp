// SPDX-License-Identifier: MIT
// Saving the picture on show and exporting the heights, from the window.
#include <QImage>
#include <QMessageBox>
#include <QString>
#include <exception>
#include <stdexcept>
#include <vector>

#include "fichiers/cartes_texture.h"
#include "fichiers/empreinte.h"
#include "fichiers/hauteurs.h"
#include "fichiers/parametres_fichier.h"
#include "fichiers/png.h"
#include "fichiers/tour.h"
#include "render/canvas/bitmap.h"
#include "render/textures/echelle_hauteur.h"
#include "terrain/affinage.h"
#include "terrain/alea.h"
#include "terrain/grille.h"
#include "ui/choix_fichier.h"
#include "ui/etat_garde.h"
#include "ui/optvue.h"
#include "ui/princ.h"

namespace {

void Echec(QWidget* parent, const std::exception& e) {
  QMessageBox::critical(parent, QStringLiteral("Quelvan 3D"), QString::fromStdString(e.what()));
}

// The screen's pixels back as colour values (red + 256 green + 65536 blue).
std::vector<uint32_t> Couleurs(const QImage& image) {
  std::vector<uint32_t> c;
  c.reserve(static_cast<size_t>(image.width()) * static_cast<size_t>(image.height()));
  for (int y = 0; y < image.height(); ++y) {
    const QRgb* ligne = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x)
      c.push_back(static_cast<uint32_t>(qRed(ligne[x])) | static_cast<uint32_t>(qGreen(ligne[x])) << 8 |
                  static_cast<uint32_t>(qBlue(ligne[x])) << 16);
  }
  return c;
}

QString NomPropose(int32_t numero, const char* fin) {
  return QStringLiteral("quelvan-%1%2").arg(numero).arg(QLatin1String(fin));
}

// The save dialog's frame counts: the picture alone, or a turntable.
const int kImagesTour[] = {1, 12, 36, 72};

// The texture maps of the export dialog: PNG files like the heightmap, told
// apart by the filter chosen.
const QString kFiltreCouleurs = QStringLiteral("Couleurs de la carte PNG (*.png)");
const QString kFiltreNormales = QStringLiteral("Normales PNG (*.png)");
const QString kFiltreMasques = QStringLiteral("Masques PNG (*.png)");

// The height scale as typed, with a decimal point or comma.
TEchelleHauteur EchelleTapee(QString texte) {
  const auto e = LireEchelleHauteur(texte.trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toStdString());
  if (!e)
    throw std::runtime_error("Hauteur des maillages « " + texte.toStdString() + " » : un décimal de " +
                             TexteEchelleHauteur({kEchelleHauteurMin}) + " à " +
                             TexteEchelleHauteur({kEchelleHauteurMax}) + ", 6 décimales au plus");
  return *e;
}

}  // namespace

// The picture as shown, with the parameters of the pass that drew it; a
// pass cut short is saved as shown and marked so.
void TFprinc::Enregistrerlimage1Click() {
  const QImage image = IMG->Picture().convertToFormat(QImage::Format_RGB32);
  if (image.isNull()) return;  // nothing drawn yet
  std::vector<TChoixFichier> listes = {{QStringLiteral("&Images :"),
                                        {QStringLiteral("1 (l'image affichée)"), QStringLiteral("12 (un tour, 30° entre elles)"),
                                         QStringLiteral("36 (un tour, 10° entre elles)"),
                                         QStringLiteral("72 (un tour, 5° entre elles)")},
                                        0, QStringLiteral("tour")}};
  const QString nom = FichierAEcrire(this, QStringLiteral("Enregistrer l'image"), {QStringLiteral("Image PNG (*.png)")},
                                     NomPropose(Construction().valeurs.numero, ".png"), listes);
  if (nom.isEmpty()) return;
  try {
    if (listes[0].index > 0) return EnregistrerTour(nom, kImagesTour[listes[0].index]);
    std::vector<TexteFichier> textes;
    if (ImageDecrite()) {
      textes.push_back({kCleParametres, TexteParametres(ParametresImage())});
      textes.push_back({kCleEmpreinte, TexteEmpreinte(EmpreinteImage())});
    }
    textes.push_back({"Software", "quelvan " QUELVAN_VERSION});
    const std::vector<uint32_t> pixels = Couleurs(image);
    EcrirePngCouleur(nom.toStdString(), image.width(), image.height(), pixels.data(), textes);
  } catch (const std::exception& e) {
    Echec(this, e);
  }
}

// The turntable of the picture on show: frames drawn whole aside from the
// window, as quelvan-render --depuis FILE --tour N draws them, the first the
// picture itself; every shared state is put back afterwards.
void TFprinc::EnregistrerTour(const QString& nom, int images) {
  if (!ImageDecrite()) throw std::runtime_error("Le tour demande une image dessinée par Quelvan 3D");
  TDescription d = ParametresImage();
  d.vue.incomplet = false;  // every frame is drawn whole
  const TEtatGarde garde(Taille);
  if (d.vue.graine) Graine = *d.vue.graine;
  EcrireTour(d, nom.toStdString(), images,
             {{kCleParametres, TexteParametres(d)},
              {kCleEmpreinte, TexteEmpreinte(EmpreinteImage())},
              {"Software", "quelvan " QUELVAN_VERSION}});
}

// What the tool writes for the landscape on show and the view values the
// dialog holds now, in the format that the name's ending gives (a PNG file
// is a texture map when one of theirs is the filter chosen).
void TFprinc::Exporterlesaltitudes1Click() {
  if (!Construction().faite) return;
  const QStringList filtres = {QStringLiteral("PNG 16 bits (*.png)"),      QStringLiteral("PGM 16 bits (*.pgm)"),
                               QStringLiteral("Brut 16 bits (*.r16)"),    QStringLiteral("Texte (*.txt)"),
                               QStringLiteral("Maillage Wavefront (*.obj)"), QStringLiteral("Maillage STL (*.stl)"),
                               kFiltreCouleurs, kFiltreNormales, kFiltreMasques};
  // The landscape itself, or refined 1 to kAffinageMax times (513 to 4097
  // points a side for 9 iterations).
  const int taille = 1 << Construction().valeurs.iter;
  QStringList tailles;
  for (int k = 0; k <= kAffinageMax; ++k) tailles << QStringLiteral("%1 × %1").arg((taille << k) + 1);
  // The meshes' height scale: the picture's proportions, 1, or one typed.
  std::vector<TChoixFichier> listes = {
      {QStringLiteral("&Taille de la grille :"), tailles, 0, QStringLiteral("choix")},
      {QStringLiteral("&Hauteur des maillages (pas par unité) :"),
       {QString::fromStdString(TexteEchelleHauteur(kEchelleImage)),
        QString::fromStdString(TexteEchelleHauteur(kEchelleUnite))},
       0, QStringLiteral("echelle"), true}};
  QString filtre;
  const QString nom = FichierAEcrire(this, QStringLiteral("Exporter les altitudes"), filtres,
                                     NomPropose(Construction().valeurs.numero, ".png"), listes, &filtre);
  if (nom.isEmpty()) return;
  try {
    TDescription d = ParametresPasse(*this, Construction(), IMG->width(), IMG->height(), 0);
    d.affinage = listes[0].index;
    d.echelleHauteur = EchelleTapee(listes[1].texte);
    d.vue.graine.reset();  // heights do not depend on it: as the tool writes them by default
    const bool png = nom.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive);
    TCartesTexture cartes;
    std::string* carte = !png                       ? nullptr
                         : filtre == kFiltreCouleurs ? &cartes.couleurs
                         : filtre == kFiltreNormales ? &cartes.normales
                         : filtre == kFiltreMasques  ? &cartes.masques
                                                     : nullptr;
    if (!carte) return EcrireHauteurs(nom.toStdString(), d);
    *carte = nom.toStdString();
    // The colour map prepares Surface as a pass would: put back afterwards.
    const TEtatGarde garde(Taille);
    const HauteursExport h(d.affinage, d.erosion);  // as EcrireHauteurs makes them
    EcrireCartesTexture(d, h.Carre(), cartes);
  } catch (const std::exception& e) {
    Echec(this, e);
  }
}
