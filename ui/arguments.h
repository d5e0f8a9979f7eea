// SPDX-License-Identifier: MIT
// The program's command line: quelvan [FICHIER.png], --help, --version.
#pragma once

#include <QString>
#include <QStringList>

struct TArguments {
  enum class Action { Fenetre, Aide, Version, Erreur };
  Action action = Action::Fenetre;
  QStringList fichiers;  // what the window opens (one at most makes sense)
  QString erreur;        // for Erreur: the whole line to print on standard error
};

// The arguments without the program's name. "--" ends the options: what
// follows is a file whatever its name. Before Qt's application exists,
// avecOptionsDeQt passes over Qt's own options (and their values); once Qt
// has taken them, any other option is an error.
TArguments LireArguments(const QStringList& arguments, bool avecOptionsDeQt = false);

// What --help prints.
QString AideProgramme();
