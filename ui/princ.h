// The main window.
#pragma once

#include <QMainWindow>

class TFprinc : public QMainWindow {
  Q_OBJECT
 public:
  explicit TFprinc(QWidget* parent = nullptr);
};

extern TFprinc* Fprinc;
