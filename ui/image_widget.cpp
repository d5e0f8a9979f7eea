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

void TImage::Presenter(const TBitmap& trame, const TRect& modifie) {
  TRect r = modifie;
  if (trame.Width() != largeur_ || trame.Height() != hauteur_) {
    aRepeindre_ |= QRect(0, 0, largeur_, hauteur_);  // the old picture's place turns black
    largeur_ = trame.Width();
    hauteur_ = trame.Height();
    copie_.assign(static_cast<size_t>(largeur_) * static_cast<size_t>(hauteur_), clBlack);
    ecran_ = QImage();
    aConvertir_ = QRect();
    r = {0, 0, largeur_, hauteur_};
  }
  // Another frame than the last one shown (a nested pass's, or the outer
  // one's again after it): the picture becomes a copy of that frame whole.
  if (trame.Numero() != trame_) {
    trame_ = trame.Numero();
    r = {0, 0, largeur_, hauteur_};
  }
  r.Left = std::max(r.Left, 0);
  r.Top = std::max(r.Top, 0);
  r.Right = std::min(r.Right, largeur_);
  r.Bottom = std::min(r.Bottom, hauteur_);
  if (!r.Vide()) {
    // The finer account when the frame gives one: a strip of points changes
    // a thin line across the box around it.
    const std::vector<TRect>& zones = trame.ZonesPrises();
    if (zones.empty() || (r.Right - r.Left == largeur_ && r.Bottom - r.Top == hauteur_))
      Copier(trame, r);
    else
      for (const TRect& z : zones) Copier(trame, z);
    const QRect change(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
    aConvertir_ |= change;
    aRepeindre_ |= change;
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
