// SPDX-License-Identifier: MIT
// Undo and redo of the view through both dialogs' fields.
#include "ui/historique.h"

#include "ui/optquelvan.h"
#include "ui/optvue.h"
#include "ui/princ.h"

namespace {

std::vector<TSpinEdit*> Spins() {
  return {FOPTquelvan->Numero, FOPTquelvan->Iter,     FOPTquelvan->Altitude, FOPTvue->Azimut, FOPTvue->Elevation,
          FOPTvue->NiveauMer,  FOPTvue->Reg,          FOPTvue->Lazimut,      FOPTvue->Lelevation};
}

std::vector<QAbstractButton*> Boutons() {
  return {FOPTvue->RBauto, FOPTvue->RBtriangles, FOPTvue->RBpoints, FOPTvue->rbLignes};
}

void Cocher(QCheckBox* c, bool coche, void (TFOPTvue::*clic)()) {
  if (c->isChecked() == coche) return;
  c->setChecked(coche);
  (FOPTvue->*clic)();  // as a click would: the rows it governs follow
}

}  // namespace

TChampsVue TChampsVue::Lus() {
  TChampsVue e;
  for (TSpinEdit* s : Spins()) e.textes << s->Text();
  e.textes << FOPTvue->Grossissement->text();
  e.cases = {FOPTvue->CKauto->isChecked(), FOPTvue->CKmer->isChecked(), FOPTvue->CKlauto->isChecked(),
             Fprinc->ModeCarte1->isChecked()};
  for (QAbstractButton* b : Boutons()) e.cases.push_back(b->isChecked());
  if (Fprinc->ImageDecrite()) e.graine = Fprinc->ParametresImage().vue.graine;
  return e;
}

void TChampsVue::Ecrire() const {
  // The boxes first: unticking the zoom's writes the zoom, set just after.
  Cocher(FOPTvue->CKauto, cases[0], &TFOPTvue::CKautoClick);
  Cocher(FOPTvue->CKmer, cases[1], &TFOPTvue::CKmerClick);
  Cocher(FOPTvue->CKlauto, cases[2], &TFOPTvue::CKlautoClick);
  (cases[3] ? Fprinc->ModeCarte1 : Fprinc->ModeQuelvan1)->setChecked(true);
  const std::vector<QAbstractButton*> boutons = Boutons();
  for (size_t i = 0; i < boutons.size(); ++i)
    if (cases[4 + i]) boutons[i]->setChecked(true);
  // The regularity's bound is the landscape's: the bound first, as after a
  // construction, so the value is never cut to the one in place.
  const std::vector<TSpinEdit*> spins = Spins();
  FOPTvue->Reg->SetMaxValue(std::max(FOPTvue->Reg->MaxValue(), textes[6].toInt()));
  for (size_t i = 0; i < spins.size(); ++i) spins[i]->SetText(textes[static_cast<int>(i)]);
  FOPTvue->Grossissement->setText(textes.back());
}

int32_t TChampsVue::Numero() const { return textes[0].toInt(); }
int32_t TChampsVue::Iter() const { return textes[1].toInt(); }
int32_t TChampsVue::Altitude() const { return textes[2].toInt(); }

void THistorique::Avant(const TChampsVue& etat) {
  if (!passe_.empty() && passe_.back().MemesChamps(etat) && passe_.back().graine == etat.graine) return;
  passe_.push_back(etat);
  if (passe_.size() > kProfondeur) passe_.erase(passe_.begin());
  futur_.clear();
}

TChampsVue THistorique::Annuler(const TChampsVue& actuel) {
  TChampsVue e = passe_.back();
  passe_.pop_back();
  futur_.push_back(actuel);
  return e;
}

TChampsVue THistorique::Retablir(const TChampsVue& actuel) {
  TChampsVue e = futur_.back();
  futur_.pop_back();
  passe_.push_back(actuel);
  return e;
}
