// SPDX-License-Identifier: MIT
// The landscape parameters dialog: number, iteration count, maximal altitude.
#pragma once

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "ui/dialogue_modal.h"
#include "ui/spin_edit.h"

class TFOPTquelvan : public TDialogueModal {
  Q_OBJECT
 public:
  explicit TFOPTquelvan(QWidget* parent = nullptr);

  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  TSpinEdit* Numero;    // unbounded: any 32-bit number
  TSpinEdit* Iter;      // 1..9
  TSpinEdit* Altitude;  // 10..1000
  QFrame* Bevel1;
  QPushButton* BitBtn1;  // "Reconstruire": mrOk
  QPushButton* BitBtn2;  // "Utiliser": mrCancel
};

extern TFOPTquelvan* FOPTquelvan;
