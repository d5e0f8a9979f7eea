// SPDX-License-Identifier: MIT
// The program's command line: quelvan [FICHIER.png], --help, --version.
#include "ui/arguments.h"

#include <QCoreApplication>

TArguments LireArguments(const QStringList& arguments) {
  TArguments a;
  bool options = true;
  for (const QString& x : arguments) {
    if (options && x == QLatin1String("--")) {
      options = false;
    } else if (options && (x == QLatin1String("--help") || x == QLatin1String("-h"))) {
      a.action = TArguments::Action::Aide;
      return a;
    } else if (options && x == QLatin1String("--version")) {
      a.action = TArguments::Action::Version;
      return a;
    } else if (options && x.size() > 1 && x.startsWith(u'-')) {
      a.action = TArguments::Action::Erreur;
      a.erreur = QCoreApplication::translate("Arguments", "quelvan : option inconnue « %1 » (--help pour l'aide)")
                     .arg(x);
      return a;
    } else {
      a.fichiers << x;
    }
  }
  return a;
}

QString AideProgramme() {
  return QCoreApplication::translate("Arguments",
                                     "Usage : quelvan [FICHIER.png]\n"
                                     "Construit un quelvan et le dessine dans une fenêtre ; FICHIER.png, une image\n"
                                     "ou des altitudes enregistrées par quelvan ou quelvan-render, est rouvert.\n\n"
                                     "  --help     afficher cette aide\n"
                                     "  --version  afficher la version\n"
                                     "  --         la suite est un nom de fichier\n\n"
                                     "man quelvan décrit les commandes de la fenêtre.\n");
}
