// The main window: a black picture area under the menu bar.
#include "ui/princ.h"

TFprinc* Fprinc = nullptr;

TFprinc::TFprinc(QWidget* parent) : QMainWindow(parent) {
  setWindowTitle(QStringLiteral("Quelvan 3D"));
  setGeometry(243, 117, 595, 445);
}
