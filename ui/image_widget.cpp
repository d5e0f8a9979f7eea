// The picture area of the main window.
#include "ui/image_widget.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cstring>

namespace {

// About one screen refresh: strips presented faster than this are painted
// together.
constexpr int IntervalleRepeint = 15;  // ms

// A colour value (red + 256 green + 65536 blue) as an opaque 0xffRRGGBB pixel.
inline QRgb EnRgb(TColor c) {
  return 0xff000000u | ((c & 0xffu) << 16) | (c & 0xff00u) | ((c >> 16) & 0xffu);
}

}  // namespace

TImage::TImage(QWidget* parent) : QWidget(parent) {
  // The paint event covers every pixel itself: black, then the picture.
  setAttribute(Qt::WA_OpaquePaintEvent);
  prochainRepeint_.setSingleShot(true);
  connect(&prochainRepeint_, &QTimer::timeout, this, &TImage::Repeindre);
}

// Rows top to bottom of a block within both the frame and the copy.
void TImage::Copier(const TBitmap& trame, const TRect& r) {
  const size_t n = static_cast<size_t>(r.Right - r.Left);
  for (int32_t y = r.Top; y < r.Bottom; ++y) {
    const size_t debut = static_cast<size_t>(y) * static_cast<size_t>(largeur_) + static_cast<size_t>(r.Left);
    std::memcpy(copie_.data() + debut, trame.Pixels() + debut, n * sizeof(TColor));
  }
}

void TImage::Presenter(const TBitmap& trame, std::span<const TRect> zones) {
  bool toutNeuf = false;
  if (trame.Width() != largeur_ || trame.Height() != hauteur_) {
    aRepeindre_ |= QRect(0, 0, largeur_, hauteur_);  // the old picture's place turns black
    largeur_ = trame.Width();
    hauteur_ = trame.Height();
    copie_.assign(static_cast<size_t>(largeur_) * static_cast<size_t>(hauteur_), clBlack);
    ecran_ = QImage();
    aConvertir_ = QRect();
    toutNeuf = true;
  }
  // Another frame than the last one shown (a nested pass's, or the outer
  // one's again after it): the picture becomes a copy of that frame whole.
  if (trame.Serial() != trame_) {
    trame_ = trame.Serial();
    toutNeuf = true;
  }
  const TRect tout{0, 0, largeur_, hauteur_};
  TRect change = toutNeuf ? tout : kRectRien;
  if (!toutNeuf) {
    for (const TRect& z : zones) change = Union(change, Intersection(z, tout));
  }
  change = Intersection(change, tout);
  if (!change.Vide()) {
    // Zone by zone: a strip of points changes a thin line across the box
    // around it. The whole picture at once when that is what changed.
    if (change.Right - change.Left == largeur_ && change.Bottom - change.Top == hauteur_) {
      Copier(trame, change);
    } else {
      for (const TRect& z : zones) {
        const TRect r = Intersection(z, tout);
        if (!r.Vide()) Copier(trame, r);
      }
    }
    const QRect q(change.Left, change.Top, change.Right - change.Left, change.Bottom - change.Top);
    aConvertir_ |= q;
    aRepeindre_ |= q;
  }
  if (aRepeindre_.isEmpty()) return;
  if (!depuisRepeint_.isValid() || depuisRepeint_.elapsed() >= IntervalleRepeint)
    Repeindre();
  else if (!prochainRepeint_.isActive())
    prochainRepeint_.start(IntervalleRepeint - static_cast<int>(depuisRepeint_.elapsed()));
}

void TImage::Repeindre() {
  prochainRepeint_.stop();
  depuisRepeint_.start();
  update(aRepeindre_);
  aRepeindre_ = QRect();
}

void TImage::Convertir() const {
  if (ecran_.isNull() && largeur_ > 0 && hauteur_ > 0) {
    ecran_ = QImage(largeur_, hauteur_, QImage::Format_RGB32);
    aConvertir_ = ecran_.rect();
  }
  if (aConvertir_.isEmpty()) return;
  for (int y = aConvertir_.top(); y <= aConvertir_.bottom(); ++y) {
    const TColor* source = copie_.data() + static_cast<ptrdiff_t>(y) * largeur_;
    QRgb* cible = reinterpret_cast<QRgb*>(ecran_.scanLine(y));
    for (int x = aConvertir_.left(); x <= aConvertir_.right(); ++x) cible[x] = EnRgb(source[x]);
  }
  aConvertir_ = QRect();
}

QImage TImage::Picture() const {
  Convertir();
  return ecran_;
}

void TImage::paintEvent(QPaintEvent* e) {
  Convertir();
  QPainter p(this);
  const QRect zone = e->rect();
  p.fillRect(zone, Qt::black);
  const QRect visible = zone.intersected(ecran_.rect());
  if (!visible.isEmpty()) p.drawImage(visible.topLeft(), ecran_, visible);
}

void TImage::mousePressEvent(QMouseEvent* e) {
  const QPoint position = e->position().toPoint();
  emit MouseDown(e->button(), e->modifiers(), position.x(), position.y());
}
