// SPDX-License-Identifier: MIT
// The erosion dialog, laid out as the landscape dialog is.
#include "ui/opterosion.h"

#include "ui/spin_edit.h"

// Lays out three spin fields in a modal dialog and carries their values in and out together as one
// TErosion: SetValeurs fills the fields, Valeurs reads them back. TFprinc::Ouvrir goes through
// this pointer without a null test, so the dialog must exist before a file is opened.
TFOPTerosion* FOPTerosion = nullptr;

TFOPTerosion::TFOPTerosion(QWidget* parent) : TDialogueModal(parent, QT_TRANSLATE_NOOP("Quelvan", "Érosion"), 254, 155) {
  Bevel1 = new QFrame(this);
  Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
  Bevel1->setGeometry(7, 7, 242, 111);

  Erosion = ChampSpin(this, champs::kErosion, QRect(173, 20, 64, 22));
  Pluie = ChampSpin(this, champs::kPluie, QRect(173, 52, 64, 22));
  Talus = ChampSpin(this, champs::kTalus, QRect(173, 85, 64, 22));
  Label1 = Etiquette(this, QT_TRANSLATE_NOOP("Quelvan", "Pas d'&érosion :"), QRect(13, 20, 156, 13));
  Label2 = Etiquette(this, QT_TRANSLATE_NOOP("Quelvan", "&Pluie (millièmes par pas) :"), QRect(13, 52, 156, 13));
  Label3 = Etiquette(this, QT_TRANSLATE_NOOP("Quelvan", "&Talus des éboulis :"), QRect(13, 85, 156, 13));
  // The letter marked with & reaches its field only through the buddy, here the inner edit that
  // also stands in the tab order.
  Label1->setBuddy(Erosion->Edit());
  Label2->setBuddy(Pluie->Edit());
  Label3->setBuddy(Talus->Edit());
  Conseil(Erosion, QT_TRANSLATE_NOOP("Quelvan", "Pas de pluie et d'éboulis après la construction ; 0 : aucun"));
  Conseil(Talus, QT_TRANSLATE_NOOP("Quelvan", "Plus forte différence d'altitude entre voisins où les éboulis tiennent"));

  BitBtn1 = BoutonOk(QT_TRANSLATE_NOOP("Quelvan", "Reconstruire"), QRect(7, 124, 118, 29));
  BitBtn2 = BoutonAnnuler(QT_TRANSLATE_NOOP("Quelvan", "Utiliser"), QRect(132, 126, 117, 27));

  SetOrdreTab({Erosion->Edit(), Pluie->Edit(), Talus->Edit(), BitBtn1, BitBtn2});
  SetPremierChamp(Erosion->Edit());
}

// Filled by position, unlike SetValeurs, which goes by name: the order must stay pas, pluie, talus
// as TErosion takes them.
TErosion TFOPTerosion::Valeurs() const { return {Erosion->Value(), Pluie->Value(), Talus->Value()}; }

void TFOPTerosion::SetValeurs(const TErosion& e) {
  Erosion->SetValue(e.pas);
  Pluie->SetValue(e.pluie);
  Talus->SetValue(e.talus);
}
