// SPDX-License-Identifier: MIT
// What the two parameter dialogs share: the modal showing with its two
// results, the focus kept between showings, and the pieces they are built of.
#include "ui/langue.h"
#include "ui/dialogue_modal.h"

#include <QApplication>
#include <QFont>
#include <QKeyEvent>
#include <QRadioButton>
#include <QWindow>
#include <QLabel>
#include <QCheckBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>

#include "ui/resultat.h"
#include "ui/spin_edit.h"

namespace {
constexpr int kTaillePolice = 10;
}  // namespace

TDialogueModal::TDialogueModal(QWidget* parent, const char* titre, int largeur, int hauteur)
    // A title bar with a close box only: no button may hide a modal dialog
    // and leave the window behind it blocked.
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
  setWindowTitle(Traduit(titre));
  setFixedSize(largeur, hauteur);
  // The controls sit at designed pixel positions; a font of the designed
  // size keeps the captions within them.
  QFont police = font();
  police.setPixelSize(kTaillePolice);
  setFont(police);
}

int TDialogueModal::ShowModal() {
  if (isVisible()) return mrCancel;  // already open further up the stack
  if (QScreen* ecran = screen()) move(ecran->availableGeometry().center() - rect().center());
  if (focus_) focus_->setFocus(Qt::OtherFocusReason);
  // Tied to the window that opens it: window managers then treat it as its
  // dialog (no minimise button, kept above it, never lost behind it).
  if (!parentWidget()) {
    QWidget* appelant = QApplication::activeWindow();
    if (appelant && appelant != this && appelant->windowHandle()) {
      winId();
      // Never a loop: the opener may itself be tied to this dialog from an
      // earlier showing.
      bool boucle = false;
      for (QWindow* w = appelant->windowHandle(); w && !boucle; w = w->transientParent())
        boucle = w == windowHandle();
      if (!boucle) windowHandle()->setTransientParent(appelant->windowHandle());
    }
  }
  // Keys go to the dialog even where no window manager hands it the focus;
  // not once it has closed (answered before this came round), when the
  // window it returns to has the keys again.
  QTimer::singleShot(0, this, [this] {
    if (isVisible()) activateWindow();
  });
  const int resultat = exec();
  // An application asked to end stops the dialog's loop without closing it.
  if (isVisible()) done(mrCancel);
  return resultat == mrOk ? mrOk : mrCancel;
}

QPushButton* TDialogueModal::BoutonOk(const char* texte, const QRect& place) {
  auto* b = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton),
                            Traduit(texte), this);
  b->setGeometry(place);
  b->setDefault(true);
  connect(b, &QPushButton::clicked, this, [this] { done(mrOk); });
  return b;
}

QPushButton* TDialogueModal::BoutonAnnuler(const char* texte, const QRect& place) {
  auto* b = new QPushButton(Traduit(texte), this);
  b->setGeometry(place);
  connect(b, &QPushButton::clicked, this, [this] { done(mrCancel); });
  return b;
}

void TDialogueModal::SetOrdreTab(const QList<QWidget*>& ordre) {
  ordre_.clear();
  for (QWidget* w : ordre) ordre_ << w;
  for (qsizetype i = 1; i < ordre.size(); ++i) setTabOrder(ordre[i - 1], ordre[i]);
}

namespace {

// A stop of the Tab order: enabled, shown, taking the focus by Tab; a radio
// button only while it is selected or none of its group is.
bool Arret(QWidget* w) {
  if (!w || !w->isEnabled() || !w->isVisibleTo(w->window()) || !(w->focusPolicy() & Qt::TabFocus)) return false;
  auto* r = qobject_cast<QRadioButton*>(w);
  if (!r || r->isChecked()) return true;
  for (QRadioButton* autre : r->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
    if (autre->isChecked()) return false;
  return true;
}

}  // namespace

bool TDialogueModal::focusNextPrevChild(bool suivant) {
  if (ordre_.isEmpty()) return QDialog::focusNextPrevChild(suivant);
  const qsizetype n = ordre_.size();
  qsizetype i = ordre_.indexOf(QPointer<QWidget>(focusWidget()));
  if (i < 0) i = suivant ? n - 1 : 0;
  for (qsizetype pas = 1; pas <= n; ++pas) {
    QWidget* w = ordre_[((i + (suivant ? pas : -pas)) % n + n) % n];
    if (Arret(w)) {
      w->setFocus(suivant ? Qt::TabFocusReason : Qt::BacktabFocusReason);
      return true;
    }
  }
  return true;
}

void TDialogueModal::ClicsImmediats() {
  for (QAbstractButton* b : findChildren<QAbstractButton*>())
    if (qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b)) b->installEventFilter(this);
}

// The platform's accelerator animates a click and toggles the box only when
// the animation ends, about 100 ms later; an unambiguous accelerator clicks
// now. A shared one still only moves the focus between its owners.
bool TDialogueModal::eventFilter(QObject* objet, QEvent* e) {
  if (e->type() == QEvent::Shortcut) {
    auto* b = qobject_cast<QAbstractButton*>(objet);
    if (b && !static_cast<QShortcutEvent*>(e)->isAmbiguous() && b->isEnabled()) {
      if (b->focusPolicy() != Qt::NoFocus) b->setFocus(Qt::ShortcutFocusReason);
      b->click();
      return true;
    }
  }
  return QDialog::eventFilter(objet, e);
}

// Some window managers (openbox) offer to minimise any dialog and minimise
// the window it belongs to with it: a modal dialog out of sight would leave
// the program blocked and hidden. It comes back at once, with its window.
void TDialogueModal::changeEvent(QEvent* e) {
  QDialog::changeEvent(e);
  if (e->type() != QEvent::WindowStateChange || !(windowState() & Qt::WindowMinimized) || !isModal()) return;
  QTimer::singleShot(0, this, [this] {
    if (!isVisible()) return;
    if (QWindow* parent = windowHandle() ? windowHandle()->transientParent() : nullptr)
      if (parent->windowState() & Qt::WindowMinimized) parent->showNormal();
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
  });
}

void TDialogueModal::done(int resultat) {
  if (QWidget* f = focusWidget()) focus_ = f;
  QDialog::done(resultat);
}

namespace {

// A caption wider than its designed place, in the platform's font, grows to
// the left: the label stays right-aligned against its field.
QLabel* Placer(QLabel* l, const QRect& place) {
  l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  QRect r = place;
  const int largeur = l->sizeHint().width();
  if (largeur > r.width()) r.setLeft(qMax(0, r.right() + 1 - largeur));
  l->setGeometry(r);
  return l;
}

}  // namespace

QLabel* Etiquette(QWidget* parent, const char* texte, const QRect& place) {
  return Placer(new QLabel(Traduit(texte), parent), place);
}

QLabel* EtiquetteDe(QWidget* parent, QWidget* champ, const char* texte, const QRect& place) {
  QLabel* l = Etiquette(parent, texte, place);
  l->setBuddy(champ);
  return l;
}

TSpinEdit* ChampSpin(QWidget* parent, int32_t minValue, int32_t maxValue, int32_t increment,
                     int32_t initial, const QRect& place) {
  auto* s = new TSpinEdit(parent);
  s->SetMinValue(minValue);
  s->SetMaxValue(maxValue);
  s->SetIncrement(increment);
  s->SetValue(initial);
  s->setGeometry(place);
  return s;
}

void Conseil(QWidget* controle, const char* texte) {
  controle->setProperty("conseil", Traduit(texte));
}
