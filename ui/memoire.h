// SPDX-License-Identifier: MIT
// What the program remembers between runs (QSettings): the window's size and
// place, the last folder of each file dialog, the export's format and size,
// the recent files.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

namespace memoire {

inline constexpr int kRecentsMax = 8;

QByteArray Geometrie();
void SetGeometrie(const QByteArray& g);

// The folder the dialog named cle was last left in ("" if none yet).
QString Dossier(const QString& cle);
void SetDossier(const QString& cle, const QString& fichier);  // the file's folder

// The filter the dialog named cle was last accepted with (the export's
// format), and the export's grid size.
QString Filtre(const QString& cle);
void SetFiltre(const QString& cle, const QString& filtre);
int AffinageExport();
void SetAffinageExport(int affinage);

// Most recent first, without duplicates, at most kRecentsMax: the names'
// bytes as the system gives them, so that one that is not UTF-8 opens again.
QList<QByteArray> Recents();
void AjouterRecent(const QByteArray& fichier);
inline void AjouterRecent(const QString& fichier) { AjouterRecent(QFile::encodeName(fichier)); }
void OublierRecents();

}  // namespace memoire
