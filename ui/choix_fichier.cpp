// SPDX-License-Identifier: MIT
// The file dialogs of the window's commands.
#include "ui/choix_fichier.h"

#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QFileInfo>
#include <QRegularExpression>

#include "ui/memoire.h"

namespace {

// The endings a filter names: "PNG 16 bits (*.png)" gives ".png".
QStringList Fins(const QString& filtre) {
  QStringList fins;
  static const QRegularExpression motif(QStringLiteral("\\*(\\.[A-Za-z0-9]+)"));
  for (auto m = motif.globalMatch(filtre); m.hasNext();) fins << m.next().captured(1);
  return fins;
}

QFileDialog* Dialogue(QWidget* parent, const char* cle, const QString& titre, const QStringList& filtres) {
  auto* d = new QFileDialog(parent, titre);
  d->setOption(QFileDialog::DontUseNativeDialog);
  d->setNameFilters(filtres);
  const QString dossier = memoire::Dossier(QLatin1String(cle));
  if (!dossier.isEmpty()) d->setDirectory(dossier);
  const QString filtre = memoire::Filtre(QLatin1String(cle));
  if (filtres.contains(filtre)) d->selectNameFilter(filtre);
  return d;
}

}  // namespace

QString FichierAEcrire(QWidget* parent, const char* cle, const QString& titre, const QStringList& filtres,
                       const QString& nomPropose) {
  return FichierAEcrire(parent, cle, titre, filtres, nomPropose, {}, {}, nullptr);
}

QString FichierAEcrire(QWidget* parent, const char* cle, const QString& titre, const QStringList& filtres, const QString& nomPropose,
                       const QString& libelle, const QStringList& choix, int* index) {
  QFileDialog* d = Dialogue(parent, cle, titre, filtres);
  QComboBox* liste = nullptr;
  // The toolkit's own dialog lays itself out on a grid: one more row there.
  if (auto* grille = qobject_cast<QGridLayout*>(d->layout()); grille && index && !choix.isEmpty()) {
    liste = new QComboBox(d);
    liste->setObjectName(QStringLiteral("choix"));
    liste->addItems(choix);
    liste->setCurrentIndex(*index);
    auto* etiquette = new QLabel(libelle, d);
    etiquette->setBuddy(liste);
    const int ligne = grille->rowCount();
    grille->addWidget(etiquette, ligne, 0);
    grille->addWidget(liste, ligne, 1);
  }
  d->setAcceptMode(QFileDialog::AcceptSave);
  d->setFileMode(QFileDialog::AnyFile);
  d->selectFile(nomPropose);
  QString nom;
  if (d->exec() == QDialog::Accepted && !d->selectedFiles().isEmpty()) {
    nom = d->selectedFiles().first();
    bool connue = false;
    for (const QString& f : filtres)
      for (const QString& fin : Fins(f)) connue = connue || nom.endsWith(fin, Qt::CaseInsensitive);
    const QStringList fins = Fins(d->selectedNameFilter());
    if (!connue && !fins.isEmpty()) nom += fins.first();
    if (liste) *index = liste->currentIndex();
    memoire::SetDossier(QLatin1String(cle), nom);
    memoire::SetFiltre(QLatin1String(cle), d->selectedNameFilter());
  }
  delete d;
  return nom;
}

QString FichierALire(QWidget* parent, const char* cle, const QString& titre, const QStringList& filtres) {
  QFileDialog* d = Dialogue(parent, cle, titre, filtres);
  d->setAcceptMode(QFileDialog::AcceptOpen);
  d->setFileMode(QFileDialog::ExistingFile);
  QString nom;
  if (d->exec() == QDialog::Accepted && !d->selectedFiles().isEmpty()) {
    nom = d->selectedFiles().first();
    memoire::SetDossier(QLatin1String(cle), nom);
  }
  delete d;
  return nom;
}
