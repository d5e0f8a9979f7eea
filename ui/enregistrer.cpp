// SPDX-License-Identifier: MIT
// Saving the picture on show and exporting the heights, from the window.
#include <QImage>
#include <QMessageBox>
#include <QString>
#include <algorithm>
#include <exception>
#include <vector>

#include "fichiers/messages.h"
#include "fichiers/empreinte.h"
#include "fichiers/hauteurs.h"
#include "fichiers/parametres_fichier.h"
#include "fichiers/png.h"
#include "render/canvas/bitmap.h"
#include "terrain/affinage.h"
#include "ui/choix_fichier.h"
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

}  // namespace

// The picture as shown, with the parameters of the pass that drew it; a
// pass cut short is saved as shown and marked so.
void TFprinc::Enregistrerlimage1Click() {
  const QImage image = IMG->Picture().convertToFormat(QImage::Format_RGB32);
  if (image.isNull()) return;  // nothing drawn yet
  const QString nom = FichierAEcrire(this, "image", tr("Enregistrer l'image"), {tr("Image PNG (*.png)")},
                                     NomPropose(Construction().valeurs.numero, ".png"));
  if (nom.isEmpty()) return;
  try {
    std::vector<TexteFichier> textes;
    if (ImageDecrite()) {
      textes.push_back({kCleParametres, TexteParametres(ParametresImage())});
      textes.push_back({kCleEmpreinte, TexteEmpreinte(EmpreinteImage())});
    }
    textes.push_back({"Software", "quelvan " QUELVAN_VERSION});
    const std::vector<uint32_t> pixels = Couleurs(image);
    EcrirePngCouleur(nom.toStdString(), image.width(), image.height(), pixels.data(), textes);
    AjouterRecent(nom);
  } catch (const std::exception& e) {
    Echec(this, e);
  }
}

// What the tool writes for the landscape on show and the view values the
// dialog holds now, in the format that the name's ending gives.
void TFprinc::Exporterlesaltitudes1Click() {
  if (!Construction().faite) return;
  const QStringList filtres = {tr("PNG 16 bits (*.png)"),        tr("PGM 16 bits (*.pgm)"), tr("Brut 16 bits (*.r16)"),
                               tr("Texte (*.txt)"), tr("Maillage Wavefront (*.obj)"), tr("Maillage STL (*.stl)")};
  // The landscape itself, or refined 1 to kAffinageMax times (513 to 4097
  // points a side for 9 iterations).
  const int taille = 1 << Construction().valeurs.iter;
  QStringList tailles;
  for (int k = 0; k <= kAffinageMax; ++k) tailles << QStringLiteral("%1 × %1").arg((taille << k) + 1);
  int affinage = std::clamp(memoire::AffinageExport(), 0, kAffinageMax);
  // The name ends as the format last chosen, apart from the picture's.
  const qsizetype format = std::max<qsizetype>(0, filtres.indexOf(memoire::Filtre(QStringLiteral("altitudes"))));
  const QString fin = filtres[format].section(QStringLiteral("(*"), 1).chopped(1);
  const QString nom = FichierAEcrire(this, "altitudes", tr("Exporter les altitudes"), filtres,
                                     NomPropose(Construction().valeurs.numero, "-altitudes") + fin,
                                     tr("&Taille de la grille :"), tailles, &affinage);
  if (nom.isEmpty()) return;
  memoire::SetAffinageExport(affinage);
  try {
    TDescription d = ParametresPasse(*this, Construction(), IMG->width(), IMG->height(), 0);
    d.affinage = affinage;
    d.vue.graine.reset();  // heights do not depend on it: as the tool writes them by default
    EcrireHauteurs(nom.toStdString(), d);
    if (nom.endsWith(QLatin1String(".png"), Qt::CaseInsensitive)) AjouterRecent(nom);  // one the window opens
  } catch (const std::exception& e) {
    Echec(this, e);
  }
}
