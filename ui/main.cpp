// The program block: the application, the main window, the message loop.
#include <QApplication>

#include "ui/princ.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  TFprinc fenetre;
  Fprinc = &fenetre;
  fenetre.show();
  return app.exec();
}
