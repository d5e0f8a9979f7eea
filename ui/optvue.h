// SPDX-License-Identifier: MIT
// The view parameters dialog: angles, zoom, sea, regularity, light, drawing mode.
#pragma once

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

#include "ui/dialogue_modal.h"
#include "ui/spin_edit.h"

class TFOPTvue : public TDialogueModal {
  Q_OBJECT
 public:
  explicit TFOPTvue(QWidget* parent = nullptr);

  QGroupBox* GroupBox1;  // "Angle de vue"
  QLabel* Label1;
  TSpinEdit* Azimut;
  QLabel* Label2;
  TSpinEdit* Elevation;
  QLabel* Label3;
  QCheckBox* CKauto;
  QLineEdit* Grossissement;  // the zoom, any text; read only while CKauto is clear
  QGroupBox* GroupBox2;      // "Quelvan"
  QLabel* Label4;
  TSpinEdit* NiveauMer;
  QCheckBox* CKmer;
  QLabel* Label5;
  TSpinEdit* Reg;
  QGroupBox* GroupBox3;  // "Lumière"
  QLabel* Label6;
  TSpinEdit* Lazimut;
  QLabel* Label7;
  TSpinEdit* Lelevation;
  QCheckBox* CKlauto;
  QPushButton* BitBtn1;  // "Redessiner": mrOk
  QGroupBox* GroupBox4;  // "Mode de représentation"
  QRadioButton* RBauto;
  QRadioButton* RBtriangles;
  QRadioButton* RBpoints;
  QPushButton* BitBtn2;  // "Utiliser": mrCancel
  QRadioButton* rbLignes;

 public slots:
  // Each runs when the user changes the box (click, space, accelerator).
  void CKautoClick();
  void CKlautoClick();
  void CKmerClick();
  // Every change of Azimut's text: the automatic light follows the view.
  void AzimutChange();

 public:
  // The automatic zoom in use, as the field would hold it typed: written
  // into the field when the box is unticked (none: the field stays).
  std::function<QString()> ZoomAutomatiqueEnUsage;

 private:
  void AjusterGrossissement();
};

extern TFOPTvue* FOPTvue;
