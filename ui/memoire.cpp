// SPDX-License-Identifier: MIT
// What the program remembers between runs, in the user's QSettings.
#include "ui/memoire.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace memoire {

namespace {
// Organisation and program names are set in main (and by the tests, which
// point QSettings at a folder of their own).
struct Reglages : QSettings {
  Reglages() : QSettings(QStringLiteral("Quelvan"), QStringLiteral("quelvan")) {}
};
}  // namespace

QByteArray Geometrie() { return Reglages().value("fenetre/geometrie").toByteArray(); }
void SetGeometrie(const QByteArray& g) { Reglages().setValue("fenetre/geometrie", g); }

QString Dossier(const QString& cle) {
  const QString d = Reglages().value("dossiers/" + cle).toString();
  return !d.isEmpty() && QFileInfo(d).isDir() ? d : QString();
}

void SetDossier(const QString& cle, const QString& fichier) {
  Reglages().setValue("dossiers/" + cle, QFileInfo(fichier).absolutePath());
}

QString Filtre(const QString& cle) { return Reglages().value("filtres/" + cle).toString(); }
void SetFiltre(const QString& cle, const QString& filtre) { Reglages().setValue("filtres/" + cle, filtre); }
int AffinageExport() { return Reglages().value("export/affinage", 0).toInt(); }
void SetAffinageExport(int affinage) { Reglages().setValue("export/affinage", affinage); }

// Written as bytes; a list from before, of texts, is read as the names
// they encode to.
QList<QByteArray> Recents() {
  QList<QByteArray> l;
  for (const QVariant& v : Reglages().value("recents").toList()) {
    const QByteArray nom = v.typeId() == QMetaType::QByteArray ? v.toByteArray() : QFile::encodeName(v.toString());
    if (!nom.isEmpty() && !l.contains(nom)) l.append(nom);
  }
  while (l.size() > kRecentsMax) l.removeLast();
  return l;
}

void AjouterRecent(const QByteArray& fichier) {
  QByteArray absolu = fichier;
  if (!absolu.startsWith('/')) absolu.prepend(QFile::encodeName(QDir::currentPath()) + '/');
  // Cleaned as Latin-1, which gives every byte back: only '/' and '.' matter.
  const QByteArray chemin = QDir::cleanPath(QString::fromLatin1(absolu)).toLatin1();
  QList<QByteArray> l = Recents();
  l.removeAll(chemin);
  l.prepend(chemin);
  while (l.size() > kRecentsMax) l.removeLast();
  QVariantList valeurs;
  for (const QByteArray& nom : l) valeurs.append(nom);
  Reglages().setValue("recents", valeurs);
}

void OublierRecents() { Reglages().remove("recents"); }

}  // namespace memoire
