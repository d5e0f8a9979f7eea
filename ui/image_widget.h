// SPDX-License-Identifier: MIT
// The picture area of the main window: the last frame shown, as screen pixels.
#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QRect>
#include <QTimer>
#include <QWidget>
#include <span>

#include "render/canvas/bitmap.h"
#include "ui/etendues_lignes.h"

// Shows its picture at its natural size at the top-left corner and black
// wherever the picture does not reach; resizing never redraws the picture.
//
// A pass presents hundreds of strips, each as a few changed rectangles, often
// most of the picture at a large zoom: they are only noted. The picture is
// kept as screen pixels, and what was presented since is read from the
// frame itself and turned into screen pixels once per repaint (at most once
// per screen refresh), and at the frame's end.
class TImage : public QWidget {
  Q_OBJECT
 public:
  explicit TImage(QWidget* parent = nullptr);

  // Notes the changed zones of the frame, to be read from it later; the
  // picture takes the frame's size first when it differs, and then
  // everything counts as changed, as it does for another frame than the one
  // shown last.
  void Presenter(const TBitmap& trame, std::span<const TRect> zones);
  // The frame's end: what it presented is taken now. A frame that ends with
  // drawing it never presented (an error within a row) leaves the picture
  // as it was at its last repaint.
  void Retirer(const TBitmap& trame, bool commePresentee);

  // The picture on show, as screen pixels (null before the first frame).
  QImage Picture() const;

 signals:
  void MouseDown(Qt::MouseButton bouton, Qt::KeyboardModifiers etat, int x, int y);

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;

 private:
  void Convertir() const;  // brings ecran_ up to date with the frame
  void Repeindre();        // asks for the pending repaint now

  int largeur_ = 0;
  int hauteur_ = 0;
  uint64_t trame_ = 0;                   // the frame presented last (its Serial)
  const TBitmap* source_ = nullptr;      // that frame, until its end
  mutable QImage ecran_;                 // the picture, as screen pixels
  mutable TEtenduesLignes aConvertir_;   // presented, not yet in ecran_
  QRect aRepeindre_;                     // presented but not yet repainted
  QElapsedTimer depuisRepeint_;
  qint64 dureePeinture_ = 0;  // ns, the last paint event's
  QTimer prochainRepeint_;
};
