// The picture area of the main window.
#include "ui/image_widget.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

namespace {

// A colour value (red + 256 green + 65536 blue) as an opaque 0xffRRGGBB pixel.
inline QRgb EnRgb(TColor c) {
  return 0xff000000u | ((c & 0xffu) << 16) | (c & 0xff00u) | ((c >> 16) & 0xffu);
}

}  // namespace

TImage::TImage(QWidget* parent) : QWidget(parent) {
  // The paint event covers every pixel itself: black, then the picture.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TImage::Presenter(const TBitmap& trame, const TRect& modifie) {
  const int largeur = trame.Width();
  const int hauteur = trame.Height();
  TRect r = modifie;
  if (picture_.width() != largeur || picture_.height() != hauteur) {
    const QRect ancien = picture_.rect();
    picture_ = QImage(largeur, hauteur, QImage::Format_RGB32);
    picture_.fill(Qt::black);
    r = {0, 0, largeur, hauteur};
    update(ancien);  // what the old picture covered turns black
  }
  r.Left = std::max(r.Left, 0);
  r.Top = std::max(r.Top, 0);
  r.Right = std::min(r.Right, largeur);
  r.Bottom = std::min(r.Bottom, hauteur);
  if (r.Vide()) return;
  const TColor* source = trame.Pixels();
  for (int32_t y = r.Top; y < r.Bottom; ++y) {
    const TColor* ligne = source + static_cast<ptrdiff_t>(y) * largeur;
    QRgb* cible = reinterpret_cast<QRgb*>(picture_.scanLine(y));
    for (int32_t x = r.Left; x < r.Right; ++x) cible[x] = EnRgb(ligne[x]);
  }
  update(QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top));
}

void TImage::paintEvent(QPaintEvent* e) {
  QPainter p(this);
  const QRect zone = e->rect();
  p.fillRect(zone, Qt::black);
  const QRect visible = zone.intersected(picture_.rect());
  if (!visible.isEmpty()) p.drawImage(visible.topLeft(), picture_, visible);
}

void TImage::mousePressEvent(QMouseEvent* e) {
  const QPoint position = e->position().toPoint();
  emit MouseDown(e->button(), e->modifiers(), position.x(), position.y());
}
