// SPDX-License-Identifier: MIT
// The landscape parameters dialog: number, iteration count, maximal altitude.
#include "ui/optquelvan.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ui/bulles.h"
#include "ui/spin_edit.h"

// Lays out the landscape's three numbers in a modal dialog without accessors of its own: other
// code works on the spin fields directly, as TFprinc::Ouvrir does to set them from a file and
// TOrbite::ZoomActuel to read Iter for the automatic zoom.
TFOPTquelvan* FOPTquelvan = nullptr;

TFOPTquelvan::TFOPTquelvan(QWidget* parent) : TDialogueModal(parent, QT_TRANSLATE_NOOP("Quelvan", "Quelvan"), 214, 155) {
  Bevel1 = new QFrame(this);
  Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
  Bevel1->setGeometry(7, 7, 202, 111);

  Numero = ChampSpin(this, champs::kNumero, QRect(133, 20, 59, 22));
  // ZoomActuel narrows this value to uint8_t, so the field's upper bound must not pass 255.
  Iter = ChampSpin(this, champs::kIter, QRect(133, 52, 40, 22));
  Altitude = ChampSpin(this, champs::kAltitude, QRect(133, 85, 60, 22));
  // Each label's underlined letter moves the focus to its field.
  Label1 = EtiquetteDe(this, Numero->Edit(), QT_TRANSLATE_NOOP("Quelvan", "&Quelvan n° :"), QRect(69, 20, 60, 13));
  Label2 = EtiquetteDe(this, Iter->Edit(), QT_TRANSLATE_NOOP("Quelvan", "Nombre d'&itérations :"), QRect(33, 52, 96, 13));
  Label3 = EtiquetteDe(this, Altitude->Edit(), QT_TRANSLATE_NOOP("Quelvan", "&Altitude maximale"), QRect(48, 85, 81, 13));
  Conseil(Label2, QT_TRANSLATE_NOOP("Quelvan", "Définition du quelvan"));
  Conseil(Iter, QT_TRANSLATE_NOOP("Quelvan", "Définition du quelvan"));
  Conseil(Label3, QT_TRANSLATE_NOOP("Quelvan", "Taux de diminution de la différence d'altitude"));
  Conseil(Altitude, QT_TRANSLATE_NOOP("Quelvan", "Taux de diminution de la différence d'altitude"));

  BitBtn1 = BoutonOk(QT_TRANSLATE_NOOP("Quelvan", "Reconstruire"), QRect(7, 124, 98, 29));
  // Ends at 112 + 97 = 209, level with the frame's right edge at 7 + 202.
  BitBtn2 = BoutonAnnuler(QT_TRANSLATE_NOOP("Quelvan", "Utiliser"), QRect(112, 126, 97, 27));

  SetOrdreTab({Numero->Edit(), Iter->Edit(), Altitude->Edit(), BitBtn1, BitBtn2});
  SetPremierChamp(Numero->Edit());
  // Stays after the assignments: it receives the whole dialog, whose member pointers hold nothing
  // usable until they are set above.
  BullesQuelvan(*this);
}
