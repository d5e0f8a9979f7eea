// SPDX-License-Identifier: MIT
// The whole-number field with up and down arrows used for every numeric setting.
#include "ui/spin_edit.h"

#include <QApplication>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QResizeEvent>
#include <QToolButton>

#include "ui/lecture_spin.h"

namespace {

constexpr int kLargeurFleches = 15;
constexpr int kDelaiRepetition = 400;     // ms before a held arrow repeats
constexpr int kIntervalleRepetition = 100;

int32_t Lire(const QString& texte, int32_t minValue) {
  return NombreDuTexte(texte.toStdString(), minValue);
}

bool Imprimable(const QString& t) {
  if (t.isEmpty()) return false;
  for (const QChar c : t)
    if (c.unicode() < 0x20 || c.unicode() == 0x7f) return false;
  return true;
}

// What typing may insert: digits, signs and the locale's decimal separator;
// a text holding the separator is no whole number and reads as the lower
// bound, but the key is not refused.
bool Accepte(const QString& t) {
  if (t == QLocale().decimalPoint()) return true;
  for (const QChar c : t) {
    const char16_t u = c.unicode();
    if (!((u >= '0' && u <= '9') || u == '+' || u == '-')) return false;
  }
  return true;
}

// Ctrl or Meta makes a key a shortcut (paste, select all...), which the edit
// handles itself; Ctrl together with Alt is AltGr and types a character.
bool EstRaccourci(Qt::KeyboardModifiers m) {
  const bool ctrl = m & (Qt::ControlModifier | Qt::MetaModifier);
  return ctrl && !(m & Qt::AltModifier);
}

}  // namespace

// The edit part: filters typing, takes the arrow keys, lets Enter through to
// the dialog, selects all on entry from the keyboard, corrects on leaving.
class TChampSpin : public QLineEdit {
 public:
  explicit TChampSpin(TSpinEdit* spin) : QLineEdit(spin), spin_(spin) {}

 protected:
  void keyPressEvent(QKeyEvent* e) override {
    const int touche = e->key();
    const bool raccourci = EstRaccourci(e->modifiers());
    if (!raccourci && (touche == Qt::Key_Up || touche == Qt::Key_Down)) {
      spin_->Pas(touche == Qt::Key_Up ? 1 : -1);
      e->accept();
      return;
    }
    if (touche == Qt::Key_Return || touche == Qt::Key_Enter) {
      e->ignore();  // reaches the dialog's default button
      return;
    }
    if (!raccourci && Imprimable(e->text()) && !Accepte(e->text())) {
      spin_->Refuser();
      e->accept();
      return;
    }
    QLineEdit::keyPressEvent(e);
  }

  // Text composed by an input method is typed text too.
  void inputMethodEvent(QInputMethodEvent* e) override {
    if (Imprimable(e->commitString()) && !Accepte(e->commitString())) {
      spin_->Refuser();
      e->setCommitString(QString());
    }
    QLineEdit::inputMethodEvent(e);
  }

  void focusInEvent(QFocusEvent* e) override {
    QLineEdit::focusInEvent(e);
    // A click places the caret where it lands; a context menu closing gives
    // the focus back to an edit the user never left.
    if (e->reason() != Qt::MouseFocusReason && e->reason() != Qt::PopupFocusReason) selectAll();
  }

  void focusOutEvent(QFocusEvent* e) override {
    QLineEdit::focusOutEvent(e);
    // A context menu or another application taking the focus does not
    // leave the field.
    if (e->reason() != Qt::PopupFocusReason && e->reason() != Qt::ActiveWindowFocusReason) spin_->Quitte();
  }

 private:
  TSpinEdit* spin_;
};

// The edit goes first, while this field is whole: a focused edit losing the
// focus as the window is torn down calls back into the field.
TSpinEdit::~TSpinEdit() {
  delete edit_;
  edit_ = nullptr;
}

TSpinEdit::TSpinEdit(QWidget* parent) : QWidget(parent) {
  edit_ = new TChampSpin(this);
  haut_ = new QToolButton(this);
  bas_ = new QToolButton(this);
  haut_->setArrowType(Qt::UpArrow);
  bas_->setArrowType(Qt::DownArrow);
  for (QToolButton* b : {haut_, bas_}) {
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoRepeat(true);
    b->setAutoRepeatDelay(kDelaiRepetition);
    b->setAutoRepeatInterval(kIntervalleRepetition);
    // Pressing an arrow enters the field, as the step works on its text.
    connect(b, &QToolButton::pressed, this, [this] {
      if (!edit_->hasFocus()) edit_->setFocus(Qt::OtherFocusReason);
    });
  }
  connect(haut_, &QToolButton::clicked, this, [this] { Pas(1); });
  connect(bas_, &QToolButton::clicked, this, [this] { Pas(-1); });
  connect(edit_, &QLineEdit::textChanged, this, &TSpinEdit::Change);
  setFocusProxy(edit_);
  setFocusPolicy(edit_->focusPolicy());
  resize(sizeHint());
}

int32_t TSpinEdit::Value() const {
  return BornerSpin(Lire(edit_->text(), minValue_), minValue_, maxValue_);
}

void TSpinEdit::SetValue(int32_t v) {
  edit_->setText(QString::number(BornerSpin(v, minValue_, maxValue_)));
}

QString TSpinEdit::Text() const { return edit_->text(); }
void TSpinEdit::SetText(const QString& texte) { edit_->setText(texte); }

QLineEdit* TSpinEdit::Edit() const { return edit_; }
QAbstractButton* TSpinEdit::BoutonHaut() const { return haut_; }
QAbstractButton* TSpinEdit::BoutonBas() const { return bas_; }

QSize TSpinEdit::sizeHint() const { return QSize(60, 22); }

void TSpinEdit::resizeEvent(QResizeEvent* e) {
  const int l = e->size().width();
  const int h = e->size().height();
  const int lf = qMin(kLargeurFleches, l);
  edit_->setGeometry(0, 0, l - lf, h);
  haut_->setGeometry(l - lf, 0, lf, h / 2);
  bas_->setGeometry(l - lf, h / 2, lf, h - h / 2);
}

void TSpinEdit::Pas(int sens) {
  // The step starts from the number in the text, not from the cut value.
  const int32_t n = Lire(edit_->text(), minValue_);
  const int64_t pas = sens > 0 ? int64_t{increment_} : -int64_t{increment_};
  SetValue(AjouterSature(n, pas));
}

void TSpinEdit::Quitte() {
  const int32_t n = Lire(edit_->text(), minValue_);
  const int32_t borne = BornerSpin(n, minValue_, maxValue_);
  if (borne != n) edit_->setText(QString::number(borne));
}

void TSpinEdit::Refuser() {
  QApplication::beep();
  emit Refus();
}
