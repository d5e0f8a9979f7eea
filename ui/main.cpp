// SPDX-License-Identifier: MIT
// The program block: the application, its three windows, the file given on
// the command line, the message loop.
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <string>

#include "ui/fenetres.h"
#include "ui/princ.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  CreerFenetres();
  Fprinc->show();
  // quelvan [FICHIER.png]: the file opens once the window is on show. The
  // name's bytes as given (QApplication has taken its own options out of
  // argv): a name that is not UTF-8 would not survive a QString.
  if (argc == 2) {
    QTimer::singleShot(0, Fprinc, [chemin = std::string(argv[1])] { Fprinc->Ouvrir(chemin); });
  } else if (argc > 2) {
    QTimer::singleShot(0, Fprinc, [] {
      QMessageBox::critical(Fprinc, QStringLiteral("Quelvan 3D"),
                            QStringLiteral("Un seul fichier à la fois : quelvan [FICHIER.png]"));
    });
  }
  const int code = application.exec();
  // Only now: the loop ends after any running pass has returned, so nothing
  // still on the stack draws in a window that is gone.
  DetruireFenetres();
  return code;
}
