// SPDX-License-Identifier: MIT
// What a pass of the window reads: the two dialogs' controls and the mode items.
#include <QLocale>

#include "ui/optquelvan.h"
#include "ui/optvue.h"
#include "ui/princ.h"

int32_t TFprinc::Iter() { return FOPTquelvan->Iter->Value(); }
int32_t TFprinc::Reg() { return FOPTvue->Reg->Value(); }
bool TFprinc::ZoomAutomatique() { return FOPTvue->CKauto->isChecked(); }
std::string TFprinc::Grossissement() { return FOPTvue->Grossissement->text().toStdString(); }

char TFprinc::SeparateurDecimal() {
  const QString point = QLocale().decimalPoint();
  // A separator beyond one byte cannot be typed into the zoom as one char.
  if (point.size() == 1 && point.at(0).unicode() < 0x80) return static_cast<char>(point.at(0).unicode());
  return '.';
}

int32_t TFprinc::NiveauMer() { return FOPTvue->NiveauMer->Value(); }
bool TFprinc::Mer() { return FOPTvue->CKmer->isChecked(); }
int32_t TFprinc::Azimut() { return FOPTvue->Azimut->Value(); }
int32_t TFprinc::Elevation() { return FOPTvue->Elevation->Value(); }
int32_t TFprinc::Lazimut() { return FOPTvue->Lazimut->Value(); }
int32_t TFprinc::Lelevation() { return FOPTvue->Lelevation->Value(); }
bool TFprinc::ModeQuelvan() { return ModeQuelvan1->isChecked(); }

TModeDessin TFprinc::ModeDessin() {
  if (FOPTvue->RBauto->isChecked()) return TModeDessin::Auto;
  if (FOPTvue->RBtriangles->isChecked()) return TModeDessin::Triangles;
  if (FOPTvue->RBpoints->isChecked()) return TModeDessin::Points;
  return TModeDessin::Lignes;
}
