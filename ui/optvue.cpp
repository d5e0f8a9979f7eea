// SPDX-License-Identifier: MIT
// The view parameters dialog: angles, zoom, sea, regularity, light, drawing mode.
#include "ui/langue.h"
#include "ui/optvue.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include "ui/bulles.h"
#include "ui/spin_edit.h"

TFOPTvue* FOPTvue = nullptr;

namespace {

QGroupBox* Groupe(QWidget* parent, const char* titre, const QRect& place) {
  auto* g = new QGroupBox(Traduit(titre), parent);
  g->setGeometry(place);
  return g;
}

// The width a check box needs to show its whole caption.
int LargeurCase(const QCheckBox* c) {
  const QStyle* style = c->style();
  return style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, c) +
         style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, c) +
         c->fontMetrics().horizontalAdvance(QString(c->text()).remove(u'&')) + 2;
}

// A caption wider than its designed place, in the platform's font, takes the
// room up to the group box's edge, then a smaller font: it is never cut.
QCheckBox* Case(QWidget* parent, const char* texte, const QRect& place) {
  auto* c = new QCheckBox(Traduit(texte), parent);
  c->setChecked(true);
  QRect r = place;
  const int placeMax = qMax(r.width(), parent->width() - r.left() - 5);
  r.setWidth(qMin(qMax(r.width(), LargeurCase(c)), placeMax));
  QFont police = c->font();  // the dialog's font, set in pixels
  while (LargeurCase(c) > r.width() && police.pixelSize() > 7) {
    police.setPixelSize(police.pixelSize() - 1);
    c->setFont(police);
  }
  c->setGeometry(r);
  return c;
}

QRadioButton* Bouton(QWidget* parent, const char* texte, const char* conseil, int haut) {
  auto* r = new QRadioButton(Traduit(texte), parent);
  r->setGeometry(8, haut, 113, 17);
  Conseil(r, conseil);
  return r;
}

}  // namespace

TFOPTvue::TFOPTvue(QWidget* parent) : TDialogueModal(parent, QT_TRANSLATE_NOOP("Quelvan", "Paramètres de la vue"), 460, 257) {
  GroupBox1 = Groupe(this, QT_TRANSLATE_NOOP("Quelvan", "Angle de vue"), QRect(7, 7, 228, 111));
  Azimut = ChampSpin(GroupBox1, champs::kAzimut, QRect(91, 20, 46, 22));
  Label1 = EtiquetteDe(GroupBox1, Azimut->Edit(), QT_TRANSLATE_NOOP("Quelvan", "&Azimut [°]:"), QRect(8, 20, 79, 21));
  Elevation = ChampSpin(GroupBox1, champs::kElevation, QRect(91, 52, 46, 22));
  Label2 = EtiquetteDe(GroupBox1, Elevation->Edit(), QT_TRANSLATE_NOOP("Quelvan", "&Elévation [°]:"), QRect(8, 52, 79, 21));
  CKauto = Case(GroupBox1, QT_TRANSLATE_NOOP("Quelvan", "A&utomatique"), QRect(143, 85, 79, 20));
  Grossissement = new QLineEdit(QStringLiteral("1"), GroupBox1);
  // Up to the check box: the zoom's shortest text may take ten characters.
  Grossissement->setGeometry(91, 85, 49, 21);
  connect(Grossissement, &QLineEdit::textChanged, this, &TFOPTvue::AjusterGrossissement);
  Label3 = EtiquetteDe(GroupBox1, Grossissement, QT_TRANSLATE_NOOP("Quelvan", "&Grossissement :"), QRect(8, 85, 79, 20));

  GroupBox2 = Groupe(this, QT_TRANSLATE_NOOP("Quelvan", "Quelvan"), QRect(241, 7, 216, 78));
  NiveauMer = ChampSpin(GroupBox2, champs::kNiveauMer, QRect(114, 20, 52, 22));
  Label4 = EtiquetteDe(GroupBox2, NiveauMer->Edit(), QT_TRANSLATE_NOOP("Quelvan", "&Niveau de la mer :"), QRect(8, 20, 105, 21));
  CKmer = Case(GroupBox2, QT_TRANSLATE_NOOP("Quelvan", "&Mer"), QRect(172, 20, 40, 21));
  Reg = ChampSpin(GroupBox2, champs::kRegularite, QRect(114, 46, 46, 22));
  Label5 = EtiquetteDe(GroupBox2, Reg->Edit(), QT_TRANSLATE_NOOP("Quelvan", "&Régularité :"), QRect(8, 46, 101, 19));
  Conseil(Label5, QT_TRANSLATE_NOOP("Quelvan", "Taille des mailles du réseau"));
  Conseil(Reg, QT_TRANSLATE_NOOP("Quelvan", "Taille des mailles du réseau"));

  GroupBox3 = Groupe(this, QT_TRANSLATE_NOOP("Quelvan", "Lumière"), QRect(7, 124, 228, 85));
  Lazimut = ChampSpin(GroupBox3, champs::kLazimut, QRect(80, 20, 46, 22));
  Label6 = EtiquetteDe(GroupBox3, Lazimut->Edit(), QT_TRANSLATE_NOOP("Quelvan", "A&zimut [°]:"), QRect(8, 20, 65, 21));
  Lelevation = ChampSpin(GroupBox3, champs::kLelevation, QRect(80, 52, 46, 22));
  Label7 = EtiquetteDe(GroupBox3, Lelevation->Edit(), QT_TRANSLATE_NOOP("Quelvan", "E&lévation [°]:"), QRect(8, 52, 65, 21));
  CKlauto = Case(GroupBox3, QT_TRANSLATE_NOOP("Quelvan", "Au&tomatique"), QRect(143, 20, 80, 21));  // aligned with CKauto: room for the caption

  // "Trian&gles" shares its letter with "&Grossissement :", "&Lignes" with
  // "E&lévation [°]:". A disabled label takes no key, so while the zoom or the
  // light is automatic the radio button alone owns the letter and the key
  // selects it; while both are enabled, each press moves the focus to the
  // next owner in turn and selects nothing.
  GroupBox4 = Groupe(this, QT_TRANSLATE_NOOP("Quelvan", "Mode de représentation"), QRect(240, 88, 217, 121));
  RBauto = Bouton(GroupBox4, QT_TRANSLATE_NOOP("Quelvan", "Automati&que"), QT_TRANSLATE_NOOP("Quelvan", "Le programme choisit la meilleur représentation"), 16);
  RBtriangles = Bouton(GroupBox4, QT_TRANSLATE_NOOP("Quelvan", "Trian&gles"), QT_TRANSLATE_NOOP("Quelvan", "Lent : à utiliser à basse régularité."), 40);
  RBpoints = Bouton(GroupBox4, QT_TRANSLATE_NOOP("Quelvan", "&Points"), QT_TRANSLATE_NOOP("Quelvan", "Rapide : à utiliser à hautre régularité (>7)"), 64);
  rbLignes = Bouton(GroupBox4, QT_TRANSLATE_NOOP("Quelvan", "&Lignes"), QT_TRANSLATE_NOOP("Quelvan", "Très rapide : mode \"brouillon\""), 88);
  RBauto->setChecked(true);

  BitBtn1 = BoutonOk(QT_TRANSLATE_NOOP("Quelvan", "Redessiner"), QRect(241, 222, 104, 27));
  BitBtn2 = BoutonAnnuler(QT_TRANSLATE_NOOP("Quelvan", "Utiliser"), QRect(352, 224, 107, 25));

  // The automatic boxes start ticked, so the rows they govern start greyed.
  for (QWidget* w : {static_cast<QWidget*>(Label3), static_cast<QWidget*>(Grossissement),
                     static_cast<QWidget*>(Label6), static_cast<QWidget*>(Label7),
                     static_cast<QWidget*>(Lazimut), static_cast<QWidget*>(Lelevation)})
    w->setEnabled(false);

  // The four groups in turn, with "Redessiner" before the drawing modes.
  const QList<QWidget*> ordre = {
      Azimut->Edit(),  Elevation->Edit(), CKauto,      Grossissement, NiveauMer->Edit(), CKmer,
      Reg->Edit(),     Lazimut->Edit(),   Lelevation->Edit(), CKlauto, BitBtn1,          RBauto,
      RBtriangles,     RBpoints,          rbLignes,    BitBtn2};
  SetOrdreTab(ordre);
  SetPremierChamp(Azimut->Edit());
  BullesVue(*this);
  ClicsImmediats();

  connect(CKauto, &QCheckBox::clicked, this, &TFOPTvue::CKautoClick);
  connect(CKlauto, &QCheckBox::clicked, this, &TFOPTvue::CKlautoClick);
  connect(CKmer, &QCheckBox::clicked, this, &TFOPTvue::CKmerClick);
  connect(Azimut, &TSpinEdit::Change, this, &TFOPTvue::AzimutChange);
}

void TFOPTvue::CKautoClick() {
  Label3->setEnabled(!CKauto->isChecked());
  Grossissement->setEnabled(!CKauto->isChecked());
  // The zoom that was in use goes on: the picture does not jump.
  if (!CKauto->isChecked() && ZoomAutomatiqueEnUsage) Grossissement->setText(ZoomAutomatiqueEnUsage());
}

// A text wider than the field, in the dialog's font, takes a smaller one:
// the whole zoom stays in view, its beginning first.
void TFOPTvue::AjusterGrossissement() {
  QFont police = font();
  const int marges = 6;  // the frame and the text margins of the platform's line edit
  const QString texte = Grossissement->text();
  while (QFontMetrics(police).horizontalAdvance(texte) + marges > Grossissement->width() && police.pixelSize() > 7)
    police.setPixelSize(police.pixelSize() - 1);
  Grossissement->setFont(police);
  Grossissement->setCursorPosition(0);
}

void TFOPTvue::CKlautoClick() {
  const bool manuel = !CKlauto->isChecked();
  Label6->setEnabled(manuel);
  Label7->setEnabled(manuel);
  Lazimut->setEnabled(manuel);
  Lelevation->setEnabled(manuel);
}

void TFOPTvue::CKmerClick() {
  Label4->setEnabled(CKmer->isChecked());
  NiveauMer->setEnabled(CKmer->isChecked());
}

void TFOPTvue::AzimutChange() {
  if (CKlauto->isChecked()) Lazimut->SetValue(Azimut->Value());
}
