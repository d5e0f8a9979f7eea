// SPDX-License-Identifier: MIT
// The file dialogs of the window's commands.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

class QWidget;

// Each dialog opens in the folder where the one of the same cle was last
// accepted (remembered between runs).
// A modal dialog of the toolkit's own (the same on every desktop, and one
// that tests can answer) for a file to write. filtres are "Texte (*.txt)"
// forms; a name typed without one of their endings takes the ending of the
// filter chosen. Returns an empty text when the user gives up.
QString FichierAEcrire(QWidget* parent, const char* cle, const QString& titre, const QStringList& filtres,
                       const QString& nomPropose);

// The same with a list to choose from below the name, labelled libelle (a
// QComboBox named "choix"); *index holds the item shown first and, once the
// dialog is accepted, the item chosen.
QString FichierAEcrire(QWidget* parent, const char* cle, const QString& titre, const QStringList& filtres, const QString& nomPropose,
                       const QString& libelle, const QStringList& choix, int* index);

// A list below the name in the dialog: its label, its items, the item
// shown first and, once the dialog is accepted, the item chosen; a
// modifiable list also takes a typed text, in texte once accepted.
struct TChoixFichier {
  QString libelle;
  QStringList choix;
  int index = 0;
  QString nomObjet;  // the QComboBox's object name
  bool modifiable = false;
  QString texte;
};

// The same with any number of such lists, one a row; *filtre, when given,
// receives the filter chosen.
QString FichierAEcrire(QWidget* parent, const char* cle, const QString& titre, const QStringList& filtres,
                       const QString& nomPropose, std::vector<TChoixFichier>& listes, QString* filtre = nullptr);

// The same for a file to read.
QString FichierALire(QWidget* parent, const char* cle, const QString& titre, const QStringList& filtres);
