// SPDX-License-Identifier: MIT
// The program block: the application, its three windows, the message loop.
#include <QApplication>

#include "ui/fenetres.h"
#include "ui/princ.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  CreerFenetres();
  Fprinc->show();
  const int code = application.exec();
  // Only now: the loop ends after any running pass has returned, so nothing
  // still on the stack draws in a window that is gone.
  DetruireFenetres();
  return code;
}
