// SPDX-License-Identifier: MIT
// Orbit and zoom from the mouse, through the view dialog's fields.
#include "ui/orbite.h"

#include <QMouseEvent>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "render/exact/erreur.h"
#include "render/passe.h"
#include "render/exact/str_to_float.h"
#include "ui/optquelvan.h"
#include "ui/optvue.h"
#include "ui/parametres_passe.h"
#include "ui/princ.h"

TOrbite::TOrbite(TFprinc* fenetre) : QObject(fenetre), fenetre_(fenetre) {
  fenetre_->IMG->installEventFilter(this);
}

bool TOrbite::ZoomActuel(float& z) {
  if (FOPTvue->CKauto->isChecked()) {
    z = GrossissementAutomatique(static_cast<uint8_t>(FOPTquelvan->Iter->Value()));
    return true;
  }
  try {
    z = StrToFloat(FOPTvue->Grossissement->text().toStdString(), Fprinc->SeparateurDecimal());
    return true;
  } catch (const EErreur&) {
    return false;
  }
}

bool TOrbite::eventFilter(QObject* objet, QEvent* e) {
  if (objet != fenetre_->IMG || !fenetre_->VueActive() || !FOPTvue) return false;
  switch (e->type()) {
    case QEvent::MouseButtonPress: {
      auto* m = static_cast<QMouseEvent*>(e);
      if (m->button() != Qt::LeftButton) return false;
      glisse_ = false;
      depart_ = m->position().toPoint();
      azimutDepart_ = FOPTvue->Azimut->Value();
      elevationDepart_ = FOPTvue->Elevation->Value();
      return true;
    }
    case QEvent::MouseMove: {
      auto* m = static_cast<QMouseEvent*>(e);
      if (!(m->buttons() & Qt::LeftButton)) return false;
      Glisser(m->position().toPoint());
      return true;
    }
    case QEvent::MouseButtonRelease:
      if (static_cast<QMouseEvent*>(e)->button() != Qt::LeftButton) return false;
      glisse_ = false;
      return true;
    case QEvent::Wheel: {
      // A notch is 120 eighths of a degree; finer wheels add up to notches.
      resteMolette_ += static_cast<QWheelEvent*>(e)->angleDelta().y();
      const int crans = resteMolette_ / 120;
      resteMolette_ -= crans * 120;
      if (crans != 0) Tourner(crans);
      return true;
    }
    default:
      return false;
  }
}

// The angles from where the drag began, so that rounding never drifts;
// cut to the fields' bounds. Setting the azimuth makes an automatic light
// follow, through the dialog's own handler.
void TOrbite::Glisser(const QPoint& position) {
  const QPoint d = position - depart_;
  if (!glisse_ && d.isNull()) return;
  if (!glisse_) fenetre_->Memoriser();
  glisse_ = true;
  TSpinEdit* azimut = FOPTvue->Azimut;
  TSpinEdit* elevation = FOPTvue->Elevation;
  const int a = std::clamp(azimutDepart_ + d.x() * kDegresParPixel, azimut->MinValue(), azimut->MaxValue());
  const int el = std::clamp(elevationDepart_ + d.y() * kDegresParPixel, elevation->MinValue(), elevation->MaxValue());
  if (a == azimut->Value() && el == elevation->Value()) return;
  azimut->SetValue(a);
  elevation->SetValue(el);
  fenetre_->DemanderPasse();
}

// The zoom in use times the factor per notch, in single precision as the
// pass holds it, written so that the locale reads back exactly that value.
void TOrbite::Tourner(int crans) {
  float z = 0;
  if (!ZoomActuel(z)) return;  // a typed text that is no number: nothing to scale
  const float facteur = crans > 0 ? kFacteurParCran : 1.0f / kFacteurParCran;
  for (int i = 0; i < std::abs(crans); ++i) z = z * facteur;
  if (!std::isfinite(z) || z == 0.0f) return;
  fenetre_->Memoriser();
  if (FOPTvue->CKauto->isChecked()) {
    FOPTvue->CKauto->setChecked(false);
    FOPTvue->CKautoClick();
  }
  FOPTvue->Grossissement->setText(QString::fromStdString(TexteReel(z, Fprinc->SeparateurDecimal())));
  fenetre_->DemanderPasse();
}
