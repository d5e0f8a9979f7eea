// SPDX-License-Identifier: MIT
// Saving the picture on show and exporting the heights, from the window.
#include <QFile>
#include <QImage>
#include <QMessageBox>
#include <QString>
#include <algorithm>
#include <exception>
#include <stdexcept>
#include <vector>

#include "fichiers/cartes_texture.h"
#include "fichiers/empreinte.h"
#include "fichiers/hauteurs.h"
#include "fichiers/messages.h"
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
#include "ui/memoire.h"
#include "ui/optvue.h"
#include "ui/princ.h"

namespace {

void Echec(QWidget* parent, const std::exception& e) {
  QMessageBox::critical(parent, QStringLiteral("Quelvan 3D"), QString::fromStdString(Message(e.what())));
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

// The height scale as typed, with a decimal point or comma.
TEchelleHauteur EchelleTapee(const QString& texte) {
  const auto e = LireEchelleTapee(texte.toStdString());
  if (!e)
    throw std::runtime_error(TFprinc::tr("Hauteur des maillages « %1 » : un décimal de %2 à %3, 6 décimales au plus")
                                 .arg(texte, QString::fromStdString(TexteEchelleHauteur({kEchelleHauteurMin})),
                                      QString::fromStdString(TexteEchelleHauteur({kEchelleHauteurMax})))
                                 .toStdString());
  return *e;
}

}  // namespace

// The picture as shown, with the parameters of the pass that drew it; a
// pass cut short is saved as shown and marked so.
void TFprinc::Enregistrerlimage1Click() {
  const QImage image = IMG->Picture().convertToFormat(QImage::Format_RGB32);
  if (image.isNull()) return;  // nothing drawn yet
  std::vector<TChoixFichier> listes = {{tr("&Images :"),
                                        {tr("1 (l'image affichée)"), tr("12 (un tour, 30° entre elles)"),
                                         tr("36 (un tour, 10° entre elles)"), tr("72 (un tour, 5° entre elles)")},
                                        0, QStringLiteral("tour"), false, {}}};
  const QString nom = FichierAEcrire(this, "image", tr("Enregistrer l'image"), {tr("Image PNG (*.png)")},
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
    EcrirePngCouleur(QFile::encodeName(nom).toStdString(), image.width(), image.height(), pixels.data(), textes);
    AjouterRecent(nom);
  } catch (const std::exception& e) {
    Echec(this, e);
  }
}

// The turntable of the picture on show: frames drawn whole aside from the
// window, as quelvan-render --depuis FILE --tour N draws them, the first the
// picture itself; every shared state is put back afterwards.
void TFprinc::EnregistrerTour(const QString& nom, int images) {
  if (!ImageDecrite()) throw std::runtime_error(tr("Le tour demande une image dessinée par Quelvan 3D").toStdString());
  TDescription d = ParametresImage();
  d.vue.incomplet = false;  // every frame is drawn whole
  const TEtatGarde garde(Taille);
  if (d.vue.graine) Graine = *d.vue.graine;
  EcrireTour(d, QFile::encodeName(nom).toStdString(), images,
             {{kCleParametres, TexteParametres(d)},
              {kCleEmpreinte, TexteEmpreinte(EmpreinteImage())},
              {"Software", "quelvan " QUELVAN_VERSION}});
  AjouterRecent(nom);
}

// What the tool writes for the landscape on show and the view values the
// dialog holds now, in the format that the name's ending gives (a PNG file
// is a texture map when one of theirs is the filter chosen).
void TFprinc::Exporterlesaltitudes1Click() {
  if (!Construction().faite) return;
  const QString couleurs = tr("Couleurs de la carte PNG (*.png)"), normales = tr("Normales PNG (*.png)"),
                masques = tr("Masques PNG (*.png)");
  const QStringList filtres = {tr("PNG 16 bits (*.png)"),        tr("PGM 16 bits (*.pgm)"), tr("Brut 16 bits (*.r16)"),
                               tr("Texte (*.txt)"), tr("Maillage Wavefront (*.obj)"), tr("Maillage STL (*.stl)"),
                               couleurs,           normales,                     masques};
  // The landscape itself, or refined 1 to kAffinageMax times (513 to 4097
  // points a side for 9 iterations).
  const int taille = 1 << Construction().valeurs.iter;
  QStringList tailles;
  for (int k = 0; k <= kAffinageMax; ++k) tailles << QStringLiteral("%1 × %1").arg((taille << k) + 1);
  int affinage = std::clamp(memoire::AffinageExport(), 0, kAffinageMax);
  // The name ends as the format last chosen, apart from the picture's.
  const qsizetype format = std::max<qsizetype>(0, filtres.indexOf(memoire::Filtre(QStringLiteral("altitudes"))));
  const QString fin = filtres[format].section(QStringLiteral("(*"), 1).chopped(1);
  // The meshes' height scale: the picture's proportions, 1, or one typed.
  std::vector<TChoixFichier> listes = {
      {tr("&Taille de la grille :"), tailles, affinage, QStringLiteral("choix"), false, {}},
      {tr("&Hauteur des maillages (pas par unité) :"),
       {QString::fromStdString(TexteEchelleHauteur(kEchelleImage)),
        QString::fromStdString(TexteEchelleHauteur(kEchelleUnite))},
       0, QStringLiteral("echelle"), true, {}}};
  QString filtre;
  const QString nom = FichierAEcrire(this, "altitudes", tr("Exporter les altitudes"), filtres,
                                     NomPropose(Construction().valeurs.numero, "-altitudes") + fin, listes, &filtre);
  if (nom.isEmpty()) return;
  affinage = listes[0].index;
  memoire::SetAffinageExport(affinage);
  try {
    TDescription d = ParametresPasse(*this, Construction(), IMG->width(), IMG->height(), 0);
    d.affinage = affinage;
    d.echelleHauteur = EchelleTapee(listes[1].texte);
    d.vue.graine.reset();  // heights do not depend on it: as the tool writes them by default
    const bool png = nom.endsWith(QLatin1String(".png"), Qt::CaseInsensitive);
    TCartesTexture cartes;
    std::string* carte = !png                ? nullptr
                         : filtre == couleurs ? &cartes.couleurs
                         : filtre == normales ? &cartes.normales
                         : filtre == masques  ? &cartes.masques
                                              : nullptr;
    if (!carte) {
      EcrireHauteurs(QFile::encodeName(nom).toStdString(), d);
      if (png) AjouterRecent(nom);  // one the window opens
      return;
    }
    *carte = QFile::encodeName(nom).toStdString();
    // The colour map prepares Surface as a pass would: put back afterwards.
    const TEtatGarde garde(Taille);
    const HauteursExport h(d.affinage, d.erosion);  // as EcrireHauteurs makes them
    EcrireCartesTexture(d, h.Carre(), cartes);
  } catch (const std::exception& e) {
    Echec(this, e);
  }
}
