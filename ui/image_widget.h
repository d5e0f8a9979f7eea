// The picture area of the main window: a copy of the last frame shown.
#pragma once

#include <QImage>
#include <QWidget>

#include "render/bitmap.h"

// Shows its picture at its natural size at the top-left corner and black
// wherever the picture does not reach; resizing never redraws the picture.
class TImage : public QWidget {
  Q_OBJECT
 public:
  explicit TImage(QWidget* parent = nullptr);

  // Copies the changed rectangle of the frame; the picture takes the frame's
  // size first when it differs, and then everything counts as changed.
  void Presenter(const TBitmap& trame, const TRect& modifie);

  // The picture on show (null before the first frame).
  const QImage& Picture() const { return picture_; }

 signals:
  void MouseDown(Qt::MouseButton bouton, Qt::KeyboardModifiers etat, int x, int y);

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;

 private:
  QImage picture_;
};
