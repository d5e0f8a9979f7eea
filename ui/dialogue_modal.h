// SPDX-License-Identifier: MIT
// What the two parameter dialogs share: the modal showing with its two
// results, the focus kept between showings, and the pieces they are built of.
#pragma once

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QRect>

#include "render/champs.h"

class QLabel;
class QPushButton;
class TSpinEdit;

class TDialogueModal : public QDialog {
  Q_OBJECT
 public:
  // Shows the dialog centred on the screen and waits until it closes.
  // mrOk only through the first button; anything else (the second button,
  // Escape, the close box, the application ending) gives mrCancel.
  int ShowModal();

 protected:
  TDialogueModal(QWidget* parent, const char* titre, int largeur, int hauteur);
  // Where the focus goes at the first showing.
  void SetPremierChamp(QWidget* champ) { focus_ = champ; }
  // The Tab order, run round in both directions: Tab after the last stop
  // comes back to the first, Shift+Tab before the first goes to the last.
  // Disabled controls are passed over; of a group of radio buttons only the
  // selected one is a stop.
  void SetOrdreTab(const QList<QWidget*>& ordre);
  // Accelerators of check boxes and radio buttons act at once, as a click:
  // the key pressed next sees the new state.
  void ClicsImmediats();
  bool focusNextPrevChild(bool suivant) override;
  bool eventFilter(QObject* objet, QEvent* e) override;
  // The first button closes with mrOk and is the default (Enter); the
  // second one closes with mrCancel.
  QPushButton* BoutonOk(const char* texte, const QRect& place);
  QPushButton* BoutonAnnuler(const char* texte, const QRect& place);
  void done(int resultat) override;
  void changeEvent(QEvent* e) override;

 private:
  QPointer<QWidget> focus_;
  QList<QPointer<QWidget>> ordre_;
};

// A right-aligned label; give it a buddy for its accelerator to work.
QLabel* Etiquette(QWidget* parent, const char* texte, const QRect& place);
// A right-aligned label whose accelerator moves the focus to its field.
QLabel* EtiquetteDe(QWidget* parent, QWidget* champ, const char* texte, const QRect& place);
// A spin edit as designed: bounds (both 0: unbounded), step, initial value.
TSpinEdit* ChampSpin(QWidget* parent, int32_t minValue, int32_t maxValue, int32_t increment,
                     int32_t initial, const QRect& place);
// The same from the field's entry in the shared table.
inline TSpinEdit* ChampSpin(QWidget* parent, const TChamp& champ, const QRect& place) {
  return ChampSpin(parent, champ.min, champ.max, champ.pas, champ.initial, place);
}
// Stores the designed hint with a control, as a property: the tooltips the
// fields show (bulles.cpp) say more, with each field's range.
void Conseil(QWidget* controle, const char* texte);
