// SPDX-License-Identifier: MIT
// Turning and zooming the view with the mouse over the picture.
#pragma once

#include <QObject>
#include <QPoint>

class TFprinc;

// Watches the window's image. Once a landscape exists, a left-button drag
// turns the view (horizontal motion the azimuth, vertical the elevation) and
// the wheel zooms; both write the view dialog's fields, the one place a pass
// reads, then ask the window for a pass. A left click without motion does
// nothing; the other buttons go on to the image as before.
class TOrbite : public QObject {
  Q_OBJECT
 public:
  static constexpr int kDegresParPixel = 1;
  static constexpr float kFacteurParCran = 1.25f;  // one wheel notch away from the user zooms in

  explicit TOrbite(TFprinc* fenetre);

  // The zoom in use with the view dialog as it stands (the automatic one
  // while its box is ticked); false when the typed text is no number.
  static bool ZoomActuel(float& z);

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  void Glisser(const QPoint& position);
  void Tourner(int crans);

  TFprinc* fenetre_;
  bool glisse_ = false;
  QPoint depart_;
  int azimutDepart_ = 0;
  int elevationDepart_ = 0;
  int resteMolette_ = 0;  // eighths of a degree not yet a whole notch
};
