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
  // One filter may name several endings: "Images (*.png *.jpg)" gives ".png" then ".jpg". "*.*"
  // gives none, since a letter or digit must follow the dot.
  for (auto m = motif.globalMatch(filtre); m.hasNext();) fins << m.next().captured(1);
  return fins;
}

// Builds the dialog for both reading and writing, set to the folder and filter remembered under
// cle. The caller sets its modes, runs it and deletes it.
QFileDialog* Dialogue(QWidget* parent, const char* cle, const QString& titre, const QStringList& filtres) {
  auto* d = new QFileDialog(parent, titre);
  d->setOption(QFileDialog::DontUseNativeDialog);
  d->setNameFilters(filtres);
  const QString dossier = memoire::Dossier(QLatin1String(cle));
  if (!dossier.isEmpty()) d->setDirectory(dossier);
  const QString filtre = memoire::Filtre(QLatin1String(cle));
  // A remembered filter that is no longer in the list is ignored, and the dialog keeps its own
  // default.
  if (filtres.contains(filtre)) d->selectNameFilter(filtre);
  return d;
}

}  // namespace

QString FichierAEcrire(QWidget* parent, const char* cle, const QString& titre, const QStringList& filtres,
                       const QString& nomPropose) {
  return FichierAEcrire(parent, cle, titre, filtres, nomPropose, {}, {}, nullptr);
}

QString FichierAEcrire(QWidget* parent, const char* cle, const QString& titre, const QStringList& filtres,
                       const QString& nomPropose, const QString& libelle, const QStringList& choix, int* index) {
  std::vector<TChoixFichier> listes;
  // With a null index or no items, no list is shown and *index is never touched.
  if (index && !choix.isEmpty()) listes.push_back({libelle, choix, *index, QStringLiteral("choix"), false, {}});
  const QString nom = FichierAEcrire(parent, cle, titre, filtres, nomPropose, listes);
  if (!nom.isEmpty() && !listes.empty()) *index = listes[0].index;
  return nom;
}

QString FichierAEcrire(QWidget* parent, const char* cle, const QString& titre, const QStringList& filtres,
                       const QString& nomPropose, std::vector<TChoixFichier>& listes, QString* filtre) {
  QFileDialog* d = Dialogue(parent, cle, titre, filtres);
  // Runs parallel to listes: boites[i] shows listes[i]. It stays empty if the layout is not a
  // grid, and the lists then keep their values.
  std::vector<QComboBox*> boites;
  // The toolkit's own dialog lays itself out on a grid: one more row there for each list.
  if (auto* grille = qobject_cast<QGridLayout*>(d->layout()))
    for (const TChoixFichier& c : listes) {
      auto* liste = new QComboBox(d);
      liste->setObjectName(c.nomObjet);
      liste->addItems(c.choix);
      liste->setEditable(c.modifiable);
      liste->setCurrentIndex(c.index);
      auto* etiquette = new QLabel(c.libelle, d);
      etiquette->setBuddy(liste);
      // Read once before adding: the label creates the row, so a second rowCount() would put the
      // list one row lower.
      const int ligne = grille->rowCount();
      grille->addWidget(etiquette, ligne, 0);
      grille->addWidget(liste, ligne, 1);
      boites.push_back(liste);
    }
  d->setAcceptMode(QFileDialog::AcceptSave);
  d->setFileMode(QFileDialog::AnyFile);
  d->selectFile(nomPropose);
  QString nom;
  if (d->exec() == QDialog::Accepted && !d->selectedFiles().isEmpty()) {
    nom = d->selectedFiles().first();
    // An ending of any filter counts, not just the selected one: with PNG selected, "a.txt" stays
    // as typed while "a.b" becomes "a.b.png".
    bool connue = false;
    for (const QString& f : filtres)
      for (const QString& fin : Fins(f)) connue = connue || nom.endsWith(fin, Qt::CaseInsensitive);
    const QStringList fins = Fins(d->selectedNameFilter());
    if (!connue && !fins.isEmpty()) nom += fins.first();
    if (filtre) *filtre = d->selectedNameFilter();
    for (size_t i = 0; i < boites.size(); ++i) {
      // In a modifiable list the index need not match what was typed; texte holds the text itself.
      listes[i].index = boites[i]->currentIndex();
      listes[i].texte = boites[i]->currentText();
    }
    memoire::SetDossier(QLatin1String(cle), nom);
    // Dialogue selects this filter at the next showing under the same cle.
    memoire::SetFiltre(QLatin1String(cle), d->selectedNameFilter());
  }
  // The combo boxes are children of the dialog and go with it, so their values are read before
  // this.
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
    // Only the folder is remembered here, not the filter; giving up changes neither.
    memoire::SetDossier(QLatin1String(cle), nom);
  }
  delete d;
  return nom;
}
