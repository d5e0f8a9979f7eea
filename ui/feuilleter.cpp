// SPDX-License-Identifier: MIT
// The landscape browser and the window's command that opens it.
#include "ui/feuilleter.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScopeGuard>
#include <QScreen>
#include <algorithm>
#include <limits>

#include "render/exact/erreur.h"
#include "terrain/parametres.h"
#include "ui/etat_garde.h"
#include "ui/opterosion.h"
#include "ui/optquelvan.h"
#include "ui/princ.h"
#include "ui/vignette.h"

namespace {

// Fills a page of thumbnails one per timer tick, so that keys, clicks and paints are served
// between two drawings and, during a long erosion, from inside one. Moving the selection only
// changes selection_ and debut_ and restarts the timer; CalculerSuivante then looks for what
// images_ lacks, and painting shows what it holds. Since events can run inside a drawing, dessin_
// and fermeture_ hold back a nested drawing or a close until that drawing has unwound.
// Feuilleter1Click runs the dialog and hands an accepted number to the landscape dialog.
constexpr int kMarge = 6;
constexpr int kHauteurLegende = 16;
constexpr int kLargeurCase = kLargeurVignette + kMarge;
constexpr int kHauteurCase = kHauteurVignette + kHauteurLegende + kMarge;
constexpr size_t kImagesGardees = 256;  // thumbnails kept for pages seen again

// Positions are computed in 64 bits and cut here to the 32-bit range: a step right from 2147483647
// stays there instead of wrapping.
int32_t Borner(int64_t n) {
  return static_cast<int32_t>(std::clamp<int64_t>(n, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

}  // namespace

// The first number is held at 2147483632 or below, so that the page is full: opened on 2147483640,
// the page starts at 2147483632 and the selection sits in its ninth place.
TFFeuilleter::TFFeuilleter(int32_t numero, int32_t iter, int32_t altitude, const OptionsVue& vue, QWidget* parent,
                           const TErosion& erosion)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      selection_(numero),
      debut_(Borner(std::min<int64_t>(numero, int64_t{std::numeric_limits<int32_t>::max()} - kParPage + 1))),
      iter_(iter),
      altitude_(altitude),
      vue_(vue),
      erosion_(erosion) {
  setWindowTitle(tr("Feuilleter les quelvans"));
  setFixedSize(kColonnes * kLargeurCase + kMarge, kLignes * kHauteurCase + kMarge);
  setFocusPolicy(Qt::StrongFocus);
  prochaine_.setInterval(0);
  connect(&prochaine_, &QTimer::timeout, this, [this] {
    // The timer also fires from the processEvents call inside a drawing; without the dessin_ test
    // a second drawing would start within the first. Such a tick leaves the timer running.
    if (!dessin_ && !CalculerSuivante()) prochaine_.stop();
  });
  prochaine_.start();
}

TFFeuilleter::~TFFeuilleter() = default;

// Everything is back before the caller sees the result (and builds the
// number chosen).
void TFFeuilleter::done(int resultat) {
  if (dessin_) {  // closed from within a thumbnail's erosion: once it has stopped
    // CalculerSuivante calls done again with this result once dessin_ is false.
    fermeture_ = resultat;
    return;
  }
  prochaine_.stop();
  garde_.reset();
  QDialog::done(resultat);
}

QImage TFFeuilleter::Image(int32_t numero) const {
  const auto i = images_.find(numero);
  return i == images_.end() ? QImage() : i->second;
}

QRect TFFeuilleter::Case(int32_t numero) const {
  // Subtracted in 64 bits, as two numbers can lie further apart than 32 bits hold. With debut_ 10,
  // number 17 gives k = 7: column 3, row 1. A number off the page gets an invalid rectangle, which
  // the erosion's callback tests for.
  const int64_t k = int64_t{numero} - debut_;
  if (k < 0 || k >= kParPage) return {};
  const int colonne = static_cast<int>(k % kColonnes);
  const int ligne = static_cast<int>(k / kColonnes);
  return {kMarge + colonne * kLargeurCase, kMarge + ligne * kHauteurCase, kLargeurVignette, kHauteurVignette + kHauteurLegende};
}

bool TFFeuilleter::CalculerSuivante() {
  int32_t numero = selection_;
  if (images_.count(numero)) {
    bool manque = false;
    for (int k = 0; k < kParPage && !manque; ++k) {
      const int64_t n = int64_t{debut_} + k;
      if (n > std::numeric_limits<int32_t>::max()) break;
      if (!images_.count(static_cast<int32_t>(n))) {
        numero = static_cast<int32_t>(n);
        manque = true;
      }
    }
    if (!manque) return false;
  }
  // The whole store is dropped at once, the current page included; later ticks draw its places
  // again. The limit must stay above kParPage, or a page could never be completed.
  if (images_.size() >= kImagesGardees) images_.clear();
  QImage image;
  try {
    if (!garde_) garde_ = std::make_unique<TEtatGarde>(TailleDepuisIterations(static_cast<int16_t>(iter_)));
    // A long erosion answers between its steps: the keys, the paints, Enter
    // and Escape; it is given up once the browser closes or the page leaves
    // its number, which is drawn again when it comes back.
    dessin_ = true;
    // Runs at the end of the try block, on an exception too: were dessin_ left true, every later
    // tick would be skipped and every close held back.
    const auto fini = qScopeGuard([this] { dessin_ = false; });
    image = DessinerAPart(DescriptionVignette(numero, iter_, altitude_, vue_, erosion_), [this, numero](int) {
      QCoreApplication::processEvents();
      return !fermeture_ && Case(numero).isValid();
    });
  } catch (const EErreur&) {
    // A view the pass cannot draw (an extreme zoom): the place stays grey.
    image = QImage(kLargeurVignette, kHauteurVignette, QImage::Format_RGB32);
    // Stored below like a drawn thumbnail, so the number counts as done; a null image would be
    // tried again at each tick.
    image.fill(Qt::darkGray);
  }
  if (fermeture_) {
    done(*fermeture_);
    return false;
  }
  if (image.isNull()) return true;  // given up
  images_[numero] = image;
  update(Case(numero));
  return true;
}

// Moves the selection by pas and the page by pasPage, then shifts the page by whole rows until it
// holds the selection. With debut_ 10 and selection 12, Up gives selection 8 and debut_ 6.
void TFFeuilleter::Deplacer(int64_t pas, int64_t pasPage) {
  selection_ = Borner(int64_t{selection_} + pas);
  int64_t debut = int64_t{debut_} + pasPage;
  while (selection_ < debut) debut -= kColonnes;
  while (selection_ >= debut + kParPage) debut += kColonnes;
  debut_ = Borner(std::min<int64_t>(debut, int64_t{std::numeric_limits<int32_t>::max()} - kParPage + 1));
  update();
  // The timer stopped itself if the page was complete; the new page may lack thumbnails.
  prochaine_.start();
}

void TFFeuilleter::keyPressEvent(QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_Left: Deplacer(-1, 0); break;
    case Qt::Key_Right: Deplacer(1, 0); break;
    case Qt::Key_Up: Deplacer(-kColonnes, 0); break;
    case Qt::Key_Down: Deplacer(kColonnes, 0); break;
    // Equal steps for both keep the selection at the same place on the page, except at the ends of
    // the range.
    case Qt::Key_PageUp: Deplacer(-kParPage, -kParPage); break;
    case Qt::Key_PageDown: Deplacer(kParPage, kParPage); break;
    case Qt::Key_Return:
    case Qt::Key_Enter: accept(); break;
    default: QDialog::keyPressEvent(e); return;  // Escape gives up
  }
  e->accept();
}

// Only reads images_ and never builds a landscape, so it can run from within a thumbnail's
// drawing.
void TFFeuilleter::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), palette().window());
  for (int k = 0; k < kParPage; ++k) {
    const int64_t n = int64_t{debut_} + k;
    if (n > std::numeric_limits<int32_t>::max()) break;
    const int32_t numero = static_cast<int32_t>(n);
    const QRect c = Case(numero);
    const QRect place(c.topLeft(), QSize(kLargeurVignette, kHauteurVignette));
    const QImage image = Image(numero);
    if (image.isNull())
      p.fillRect(place, Qt::black);
    else
      p.drawImage(place.topLeft(), image);
    const QRect legende(c.left(), place.bottom() + 1, c.width(), kHauteurLegende);
    if (numero == selection_) {
      p.fillRect(legende, palette().highlight());
      p.setPen(QPen(palette().highlight(), 2));
      p.drawRect(place.adjusted(-1, -1, 0, 0));
      p.setPen(palette().highlightedText().color());
    } else {
      p.setPen(palette().windowText().color());
    }
    p.drawText(legende, Qt::AlignCenter, QString::number(numero));
  }
}

// The caption under a thumbnail counts as part of it; in the margins the result is false and
// numero is left as it was.
bool TFFeuilleter::NumeroEn(const QPoint& point, int32_t& numero) const {
  for (int k = 0; k < kParPage; ++k) {
    const int64_t n = int64_t{debut_} + k;
    if (n > std::numeric_limits<int32_t>::max()) break;
    if (Case(static_cast<int32_t>(n)).contains(point)) {
      numero = static_cast<int32_t>(n);
      return true;
    }
  }
  return false;
}

void TFFeuilleter::mousePressEvent(QMouseEvent* e) {
  int32_t numero = 0;
  if (e->button() == Qt::LeftButton && NumeroEn(e->position().toPoint(), numero)) Deplacer(int64_t{numero} - selection_, 0);
}

void TFFeuilleter::mouseDoubleClickEvent(QMouseEvent* e) {
  int32_t numero = 0;
  if (e->button() != Qt::LeftButton || !NumeroEn(e->position().toPoint(), numero)) return;
  selection_ = numero;
  accept();
}

// The number chosen is typed into the landscape dialog and built, as
// "Reconstruire" would; giving up changes nothing.
void TFprinc::Feuilleter1Click() {
  const OptionsVue vue = ParametresPasse(*this, Construction(), IMG->width(), IMG->height(), 0).vue;
  TFFeuilleter f(FOPTquelvan->Numero->Value(), FOPTquelvan->Iter->Value(), FOPTquelvan->Altitude->Value(), vue, this,
                 FOPTerosion->Valeurs());
  // Centred on the part of the screen that panels and taskbars leave free.
  if (QScreen* ecran = screen()) f.move(ecran->availableGeometry().center() - f.rect().center());
  if (f.exec() != QDialog::Accepted) return;
  FOPTquelvan->Numero->SetValue(f.Selection());
  Construction1Click();
}
