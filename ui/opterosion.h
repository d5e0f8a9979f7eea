// SPDX-License-Identifier: MIT
// The erosion dialog: the steps of erosion after each construction and its two knobs.
#pragma once

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "terrain/erosion.h"
#include "ui/dialogue_modal.h"
#include "ui/spin_edit.h"

class TFOPTerosion : public TDialogueModal {
  Q_OBJECT
 public:
  explicit TFOPTerosion(QWidget* parent = nullptr);

  // The erosion the fields ask for.
  TErosion Valeurs() const;
  void SetValeurs(const TErosion& e);

  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  TSpinEdit* Erosion;  // steps, 0: none
  TSpinEdit* Pluie;    // thousandths of a height unit a step
  TSpinEdit* Talus;    // height units a grid step
  QFrame* Bevel1;
  QPushButton* BitBtn1;  // "Reconstruire": mrOk
  QPushButton* BitBtn2;  // "Utiliser": mrCancel
};

extern TFOPTerosion* FOPTerosion;
