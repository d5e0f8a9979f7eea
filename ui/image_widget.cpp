// SPDX-License-Identifier: MIT
// The picture area of the main window.
#include "ui/image_widget.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cstddef>

#include "equipe/equipe.h"
#include "render/canvas/file_triangles.h"

namespace {

// About one screen refresh: strips presented faster than this are painted
// together.
constexpr int kIntervalleRepeint = 15;  // ms

// A large picture costs more to paint than a small one: repaints then come
// no sooner than this many times the last one's duration, so that painting
// takes at most about a tenth of a pass, whatever the size.
constexpr int kRapportRepeint = 10;

// Pictures from this size on are converted on several threads, in slices of
// so many rows.
constexpr int64_t kPixelsEnTranches = int64_t{1} << 20;
constexpr int32_t kRangeesTranche = 64;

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

void TImage::Presenter(const TBitmap& trame, std::span<const TRect> zones) {
  bool toutNeuf = false;
  if (trame.Width() != largeur_ || trame.Height() != hauteur_) {
    aRepeindre_ |= QRect(0, 0, largeur_, hauteur_);  // the old picture's place turns black
    largeur_ = trame.Width();
    hauteur_ = trame.Height();
    ecran_ = QImage();
    aConvertir_.Dimensionner(hauteur_);
    toutNeuf = true;
  }
  // Another frame than the last one shown (a nested pass's, or the outer
  // one's again after it): the picture becomes that frame whole.
  if (trame.Serial() != trame_) {
    trame_ = trame.Serial();
    toutNeuf = true;
  }
  source_ = &trame;
  const TRect tout{0, 0, largeur_, hauteur_};
  TRect change = kRectRien;
  if (toutNeuf) {
    aConvertir_.Oublier();
    aConvertir_.Ajouter(tout);
    change = tout;
  } else {
    for (const TRect& z : zones) {
      const TRect r = Intersection(z, tout);
      if (r.Vide()) continue;
      aConvertir_.Ajouter(r);
      change = Union(change, r);
    }
  }
  change = Intersection(change, tout);
  if (!change.Vide()) aRepeindre_ |= QRect(change.Left, change.Top, change.Right - change.Left, change.Bottom - change.Top);
  if (aRepeindre_.isEmpty()) return;
  const int intervalle = std::max<int>(kIntervalleRepeint, static_cast<int>(kRapportRepeint * dureePeinture_ / 1000000));
  if (!depuisRepeint_.isValid() || depuisRepeint_.elapsed() >= intervalle)
    Repeindre();
  else if (!prochainRepeint_.isActive())
    prochainRepeint_.start(intervalle - static_cast<int>(depuisRepeint_.elapsed()));
}

void TImage::Retirer(const TBitmap& trame, bool commePresentee) {
  if (source_ != &trame || trame.Serial() != trame_) return;
  // What the frame holds beyond its last presentation must not show, and
  // what it presented cannot be told apart from it any more.
  if (!commePresentee) aConvertir_.Oublier();
  Convertir();
  source_ = nullptr;
}

void TImage::Repeindre() {
  prochainRepeint_.stop();
  depuisRepeint_.start();
  update(aRepeindre_);
  aRepeindre_ = QRect();
}

void TImage::Convertir() const {
  if (largeur_ <= 0 || hauteur_ <= 0) return;
  if (ecran_.isNull()) {
    ecran_ = QImage(largeur_, hauteur_, QImage::Format_RGB32);
    ecran_.fill(Qt::black);
  }
  if (!source_ || ecran_.isNull()) return;  // null: no memory for the picture
  const TColor* pixels = source_->Pixels();  // the held-back triangles drawn: the workers are free
  // Detached here, on this thread alone: the slices below write into it.
  uchar* const debutEcran = ecran_.bits();
  const qsizetype pas = ecran_.bytesPerLine();
  // A large change (a strip's box at a large zoom is most of the picture) is
  // converted in slices on the pass's threads.
  const int fils = int64_t{largeur_} * hauteur_ >= kPixelsEnTranches ? TFileTriangles::Reglages().fils : 1;
  aConvertir_.PrendreEnTranches(
      kRangeesTranche, [fils](int n, const auto& tache) { Executer(n, fils, tache); },
      [&](int32_t y, int32_t debut, int32_t fin) {
        const TColor* ligne = pixels + static_cast<ptrdiff_t>(y) * largeur_;
        QRgb* cible = reinterpret_cast<QRgb*>(debutEcran + y * pas);
        for (int32_t x = debut; x < fin; ++x) cible[x] = EnRgb(ligne[x]);
      });
}

QImage TImage::Picture() const {
  Convertir();
  return ecran_;
}

void TImage::paintEvent(QPaintEvent* e) {
  QElapsedTimer duree;
  duree.start();
  Convertir();
  QPainter p(this);
  const QRect zone = e->rect();
  p.fillRect(zone, Qt::black);
  const QRect visible = zone.intersected(ecran_.rect());
  if (!visible.isEmpty()) p.drawImage(visible.topLeft(), ecran_, visible);
  dureePeinture_ = duree.nsecsElapsed();
}

void TImage::mousePressEvent(QMouseEvent* e) {
  const QPoint position = e->position().toPoint();
  emit MouseDown(e->button(), e->modifiers(), position.x(), position.y());
}
