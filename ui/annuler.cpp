// SPDX-License-Identifier: MIT
// The window's undo and redo of the view, and the commands that wait for the
// running passes to stop.
#include "render/passe.h"
#include "terrain/alea.h"
#include "ui/optvue.h"
#include "ui/princ.h"

void TFprinc::ApresLesPasses(std::function<void()> commande) {
  if (passes_.empty()) {
    commande();
    return;
  }
  Interrompu = true;
  commandeEnAttente_ = std::move(commande);
}

void TFprinc::CommandeEnAttente() {
  if (!passes_.empty() || !commandeEnAttente_) return;
  const std::function<void()> commande = std::move(commandeEnAttente_);
  commandeEnAttente_ = nullptr;
  passeEnAttente_ = false;  // the command's own pass draws the latest settings
  commande();
}

void TFprinc::Memoriser() { Memoriser(TChampsVue::Lus()); }

void TFprinc::Memoriser(const TChampsVue& avant) {
  if (!VueActive()) return;
  historique_.Avant(avant);
  MajHistorique();
}

void TFprinc::MajHistorique() {
  Annuler1->setEnabled(VueActive() && historique_.PeutAnnuler());
  Retablir1->setEnabled(VueActive() && historique_.PeutRetablir());
}

void TFprinc::Annuler1Click() {
  if (historique_.PeutAnnuler()) AllerA(historique_.Annuler(TChampsVue::Lus()));
}

void TFprinc::Retablir1Click() {
  if (historique_.PeutRetablir()) AllerA(historique_.Retablir(TChampsVue::Lus()));
}

// The fields as they stood, and the picture they gave: the landscape is
// built again only when its values differ from the one in use; the pass
// starts from the random state that picture began with.
void TFprinc::AllerA(const TChampsVue& etat) {
  MajHistorique();
  ApresLesPasses([this, etat] {
    etat.Ecrire();
    const ValeursQuelvan& v = construction_.valeurs;
    if (etat.Numero() != v.numero || etat.Iter() != v.iter || etat.Altitude() != v.altitude) {
      regulariteAReprendre_ = FOPTvue->Reg->Text().toInt();
      graineAReprendre_ = etat.graine;
      Construction1Click();
      regulariteAReprendre_.reset();
      graineAReprendre_.reset();
    } else {
      if (etat.graine) Graine = *etat.graine;
      Rafrachir1Click();
    }
  });
}
