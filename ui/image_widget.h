// The picture area of the main window: a copy of the last frame shown.
#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QRect>
#include <QTimer>
#include <QWidget>
#include <span>
#include <vector>

#include "render/canvas/bitmap.h"

// Shows its picture at its natural size at the top-left corner and black
// wherever the picture does not reach; resizing never redraws the picture.
//
// A pass presents hundreds of strips, each as a wide changed rectangle: the
// copy keeps the frame's own colour values (a plain row copy), and only what
// is painted is turned into screen pixels, at most once per screen refresh.
class TImage : public QWidget {
  Q_OBJECT
 public:
  explicit TImage(QWidget* parent = nullptr);

  // Copies the changed zones of the frame; the picture takes the frame's
  // size first when it differs, and then everything counts as changed.
  void Presenter(const TBitmap& trame, std::span<const TRect> zones);

  // The picture on show, as screen pixels (null before the first frame).
  QImage Picture() const;

 signals:
  void MouseDown(Qt::MouseButton bouton, Qt::KeyboardModifiers etat, int x, int y);

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;

 private:
  void Convertir() const;  // brings ecran_ up to date with copie_
  void Repeindre();        // asks for the pending repaint now
  void Copier(const TBitmap& trame, const TRect& r);  // a block of the frame into copie_

  int largeur_ = 0;
  int hauteur_ = 0;
  uint64_t trame_ = 0;              // the frame presented last (its Numero)
  std::vector<TColor> copie_;       // the last frame presented, as drawn
  mutable QImage ecran_;            // the same as screen pixels
  mutable QRect aConvertir_;        // what ecran_ lags behind in
  QRect aRepeindre_;                // presented but not yet repainted
  QElapsedTimer depuisRepeint_;
  QTimer prochainRepeint_;
};
