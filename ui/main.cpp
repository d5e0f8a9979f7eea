// SPDX-License-Identifier: MIT
// The program block: the command line, the language, the application, its
// three windows, the file given on the command line, the message loop.
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>
#include <string>

#include "ui/arguments.h"
#include "ui/fenetres.h"
#include "ui/langue.h"
#include "ui/princ.h"

namespace {

int Ecrire(std::FILE* flux, const QString& texte, int code) {
  const QByteArray octets = texte.toLocal8Bit();
  if (std::fwrite(octets.constData(), 1, static_cast<size_t>(octets.size()), flux) != static_cast<size_t>(octets.size()) ||
      std::fflush(flux) != 0)
    return 1;
  return code;
}

}  // namespace

int main(int argc, char** argv) {
  // --help, --version and an unknown option need no display: they are
  // answered before the window's application (which would need one) exists.
  QStringList mots;
  for (int i = 1; i < argc; ++i) mots << QString::fromLocal8Bit(argv[i]);
  if (LireArguments(mots, true).action != TArguments::Action::Fenetre) {
    QCoreApplication outil(argc, argv);
    ChargerTraductions();
    const TArguments a = LireArguments(QCoreApplication::arguments().mid(1), true);
    if (a.action == TArguments::Action::Version) return Ecrire(stdout, QStringLiteral("quelvan " QUELVAN_VERSION "\n"), 0);
    if (a.action == TArguments::Action::Aide) return Ecrire(stdout, AideProgramme(), 0);
    return Ecrire(stderr, a.erreur + u'\n', 2);
  }
  QApplication application(argc, argv);
  ChargerTraductions();
  // Qt has taken its own options (-platform, -style, ...): any other is ours.
  const TArguments a = LireArguments(QApplication::arguments().mid(1));
  if (a.action == TArguments::Action::Erreur) return Ecrire(stderr, a.erreur + u'\n', 2);
  CreerFenetres();
  Fprinc->show();
  // quelvan [FICHIER.png]: the file opens once the window is on show, by
  // the name's bytes as argv has them: QApplication::arguments() holds
  // argv's words one for one (once Qt has taken its own) but decoded, and a
  // name that is not UTF-8 would not survive that.
  if (a.fichiers.size() == 1) {
    const QStringList mots = QApplication::arguments();
    std::string chemin = QFile::encodeName(a.fichiers.first()).toStdString();
    for (int i = argc - 1; i > 0; --i)
      if (i < mots.size() && mots[i] == a.fichiers.first()) {
        chemin = argv[i];
        break;
      }
    QTimer::singleShot(0, Fprinc, [chemin] { Fprinc->Ouvrir(chemin); });
  } else if (a.fichiers.size() > 1) {
    QTimer::singleShot(0, Fprinc, [] {
      QMessageBox::critical(Fprinc, QStringLiteral("Quelvan 3D"),
                            QCoreApplication::translate("Arguments", "Un seul fichier à la fois : quelvan [FICHIER.png]"));
    });
  }
  const int code = application.exec();
  // Only now: the loop ends after any running pass has returned, so nothing
  // still on the stack draws in a window that is gone.
  DetruireFenetres();
  return code;
}
