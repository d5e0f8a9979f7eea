// What the two parameter dialogs share: the modal showing with its two
// results, the focus kept between showings, and the pieces they are built of.
#include "ui/dialogue_modal.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include "ui/resultat.h"
#include "ui/spin_edit.h"

TDialogueModal::TDialogueModal(QWidget* parent, const char* titre, int largeur, int hauteur)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
  setWindowTitle(QString::fromUtf8(titre));
  setFixedSize(largeur, hauteur);
}

int TDialogueModal::ShowModal() {
  if (QScreen* ecran = screen()) move(ecran->availableGeometry().center() - rect().center());
  if (focus_) focus_->setFocus(Qt::OtherFocusReason);
  const int resultat = exec();
  // An application asked to end stops the dialog's loop without closing it.
  if (isVisible()) done(mrCancel);
  return resultat == mrOk ? mrOk : mrCancel;
}

QPushButton* TDialogueModal::BoutonOk(const char* texte, const QRect& place) {
  auto* b = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton),
                            QString::fromUtf8(texte), this);
  b->setGeometry(place);
  b->setDefault(true);
  connect(b, &QPushButton::clicked, this, [this] { done(mrOk); });
  return b;
}

QPushButton* TDialogueModal::BoutonAnnuler(const char* texte, const QRect& place) {
  auto* b = new QPushButton(QString::fromUtf8(texte), this);
  b->setGeometry(place);
  connect(b, &QPushButton::clicked, this, [this] { done(mrCancel); });
  return b;
}

void TDialogueModal::done(int resultat) {
  if (QWidget* f = focusWidget()) focus_ = f;
  QDialog::done(resultat);
}

QLabel* Etiquette(QWidget* parent, const char* texte, const QRect& place) {
  auto* l = new QLabel(QString::fromUtf8(texte), parent);
  l->setGeometry(place);
  l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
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
  controle->setProperty("conseil", QString::fromUtf8(texte));
}
