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

// The arguments without the program's name, once Qt has taken its own.
// "--" ends the options: what follows is a file whatever its name.
TArguments LireArguments(const QStringList& arguments);

// What --help prints.
QString AideProgramme();
