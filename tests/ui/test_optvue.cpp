// SPDX-License-Identifier: MIT
// The view dialog driven through its real widgets: layout, automatic boxes,
// the light following the view, the regularity's bounds.
#include <QSignalSpy>
#include <QTest>
#include <map>

#include "tests/ui/pilote_dialogue.h"
#include "ui/optvue.h"

using namespace pilote;

// Builds the view dialog TFOPTvue and checks its starting state, control placement, Tab order,
// shortcuts, and how its fields react to clicks and typing. Each test creates its own dialog, so
// nothing carries over from one test or data row to the next. Some tests show the dialog with
// Montrer and hide it at the end; those that depend on keyboard focus run their steps inside
// Pendant and finish with a click on BitBtn2. A slot ending in _data fills the table for the test
// of the same name, which Qt Test runs once per row.
class TestOPTvue : public QObject {
  Q_OBJECT
 private slots:
  void vueAuDepart();
  void vueDisposition_data();
  void vueDisposition();
  void vueOrdreTab();
  void casesAutomatiques_data();
  void casesAutomatiques();
  void caseParSonRaccourci();
  void raccourcisPartages();
  void azimutSuivi_data();
  void azimutSuivi();
  void azimutNonSuivi();
  void flechesLazimut();
  void bornesDeReg();
};

// The dialog is never shown here, so these are the values it holds straight after construction.
// The enabled states must agree with the three boxes checked further down, which all start ticked.
void TestOPTvue::vueAuDepart() {
  TFOPTvue d;
  QCOMPARE(d.windowTitle(), QStringLiteral("Paramètres de la vue"));
  QCOMPARE(d.size(), QSize(460, 257));
  // Equal minimum and maximum sizes mean the user cannot resize the dialog, which the fixed
  // positions in vueDisposition rely on.
  QCOMPARE(d.minimumSize(), d.maximumSize());
  struct Champ { TSpinEdit* s; int min, max, inc, valeur; bool actif; };
  // NiveauMer starts with both bounds at 0, so 0 is the one value it can hold. The two light
  // fields start disabled because CKlauto is ticked.
  for (const Champ& c : {Champ{d.Azimut, -360, 360, 10, 30, true}, Champ{d.Elevation, 0, 90, 10, 30, true},
                         Champ{d.NiveauMer, 0, 0, 10, 0, true}, Champ{d.Reg, 1, 9, 1, 7, true},
                         Champ{d.Lazimut, -360, 360, 90, 0, false},
                         Champ{d.Lelevation, 0, 90, 10, 35, false}}) {
    QCOMPARE(c.s->MinValue(), c.min);
    QCOMPARE(c.s->MaxValue(), c.max);
    QCOMPARE(c.s->Increment(), c.inc);
    QCOMPARE(c.s->Value(), c.valeur);
    QCOMPARE(c.s->isEnabled(), c.actif);
  }
  // champ is the label's buddy, the widget that its accelerator focuses. For a spin field that is
  // the inner edit, not the TSpinEdit around it; Grossissement is its own buddy.
  struct Etiq { QLabel* l; const char* texte; QWidget* champ; bool actif; };
  for (const Etiq& e : {Etiq{d.Label1, "&Azimut [°]:", d.Azimut->Edit(), true},
                        Etiq{d.Label2, "&Elévation [°]:", d.Elevation->Edit(), true},
                        Etiq{d.Label3, "&Grossissement :", d.Grossissement, false},
                        Etiq{d.Label4, "&Niveau de la mer :", d.NiveauMer->Edit(), true},
                        Etiq{d.Label5, "&Régularité :", d.Reg->Edit(), true},
                        Etiq{d.Label6, "A&zimut [°]:", d.Lazimut->Edit(), false},
                        Etiq{d.Label7, "E&lévation [°]:", d.Lelevation->Edit(), false}}) {
    QCOMPARE(e.l->text(), QString::fromUtf8(e.texte));
    QCOMPARE(e.l->buddy(), e.champ);
    QCOMPARE(e.l->isEnabled(), e.actif);
    // alignment() is a set of flags, so this tests the right-hand bit alone and leaves vertical
    // alignment free.
    QVERIFY(e.l->alignment() & Qt::AlignRight);
  }
  QCOMPARE(d.Grossissement->text(), QStringLiteral("1"));
  QVERIFY(!d.Grossissement->isEnabled());
  for (QCheckBox* c : {d.CKauto, d.CKmer, d.CKlauto}) QVERIFY(c->isChecked());
  QCOMPARE(d.CKauto->text(), QStringLiteral("A&utomatique"));
  QCOMPARE(d.CKmer->text(), QStringLiteral("&Mer"));
  QCOMPARE(d.CKlauto->text(), QStringLiteral("Au&tomatique"));
  QVERIFY(d.RBauto->isChecked());
  QVERIFY(!d.RBtriangles->isChecked() && !d.RBpoints->isChecked() && !d.rbLignes->isChecked());
  // The hint is read from a dynamic property named "conseil", not from the widget's toolTip, so
  // renaming the property breaks this check without any compile error.
  QCOMPARE(d.rbLignes->property("conseil").toString(), QStringLiteral("Très rapide : mode \"brouillon\""));
  QCOMPARE(d.GroupBox4->title(), QStringLiteral("Mode de représentation"));
  QCOMPARE(d.BitBtn1->text(), QStringLiteral("Redessiner"));
  QVERIFY(d.BitBtn1->isDefault());
  QVERIFY(!d.BitBtn1->icon().isNull());
  QCOMPARE(d.BitBtn2->text(), QStringLiteral("Utiliser"));
}

// Positions are relative to the parent widget, which is why Label1, Label4 and Label6 all sit at
// (8, 20): each is in a different group box.
void TestOPTvue::vueDisposition_data() {
  QTest::addColumn<QString>("nom");
  QTest::addColumn<QRect>("place");
  const std::pair<const char*, QRect> places[] = {
      {"GroupBox1", {7, 7, 228, 111}},   {"Label1", {8, 20, 79, 21}},      {"Label2", {8, 52, 79, 21}},
      {"Label3", {8, 85, 79, 20}},       {"Azimut", {91, 20, 46, 22}},     {"Elevation", {91, 52, 46, 22}},
      {"CKauto", {143, 85, 79, 20}},     {"Grossissement", {91, 85, 49, 21}},
      {"GroupBox2", {241, 7, 216, 78}},  {"Label4", {8, 20, 105, 21}},     {"Label5", {8, 46, 101, 19}},
      {"NiveauMer", {114, 20, 52, 22}},  {"CKmer", {172, 20, 40, 21}},     {"Reg", {114, 46, 46, 22}},
      {"GroupBox3", {7, 124, 228, 85}},  {"Label6", {8, 20, 65, 21}},      {"Label7", {8, 52, 65, 21}},
      {"Lazimut", {80, 20, 46, 22}},     {"Lelevation", {80, 52, 46, 22}}, {"CKlauto", {145, 20, 78, 21}},
      {"GroupBox4", {240, 88, 217, 121}}, {"RBauto", {8, 16, 113, 17}},    {"RBtriangles", {8, 40, 113, 17}},
      {"RBpoints", {8, 64, 113, 17}},    {"rbLignes", {8, 88, 113, 17}},   {"BitBtn1", {241, 222, 104, 27}},
      {"BitBtn2", {352, 224, 107, 25}}};
  // The row's name and its nom column are the same string, so a failure report points directly at
  // the misplaced control.
  for (const auto& [nom, place] : places) QTest::newRow(nom) << QString::fromUtf8(nom) << place;
}

void TestOPTvue::vueDisposition() {
  QFETCH(QString, nom);
  QFETCH(QRect, place);
  TFOPTvue d;
  // Ties the names in the data table to the dialog's members. A name added to the table must be
  // added here too, since at() throws on an unknown key.
  const std::map<QString, QWidget*> controles = {
      {"GroupBox1", d.GroupBox1}, {"Label1", d.Label1},       {"Label2", d.Label2},
      {"Label3", d.Label3},       {"Azimut", d.Azimut},       {"Elevation", d.Elevation},
      {"CKauto", d.CKauto},       {"Grossissement", d.Grossissement},
      {"GroupBox2", d.GroupBox2}, {"Label4", d.Label4},       {"Label5", d.Label5},
      {"NiveauMer", d.NiveauMer}, {"CKmer", d.CKmer},         {"Reg", d.Reg},
      {"GroupBox3", d.GroupBox3}, {"Label6", d.Label6},       {"Label7", d.Label7},
      {"Lazimut", d.Lazimut},     {"Lelevation", d.Lelevation}, {"CKlauto", d.CKlauto},
      {"GroupBox4", d.GroupBox4}, {"RBauto", d.RBauto},       {"RBtriangles", d.RBtriangles},
      {"RBpoints", d.RBpoints},   {"rbLignes", d.rbLignes},   {"BitBtn1", d.BitBtn1},
      {"BitBtn2", d.BitBtn2}};
  ComparerPlace(controles.at(nom), place);
  // Group boxes and buttons in the client area, the rest in their group.
  QWidget* parent = controles.at(nom)->parentWidget();
  if (nom.startsWith("GroupBox") || nom.startsWith("BitBtn"))
    QCOMPARE(parent, &d);
  else
    QVERIFY(parent == d.GroupBox1 || parent == d.GroupBox2 || parent == d.GroupBox3 || parent == d.GroupBox4);
  // A label must share a group with the field it names. isAncestorOf is used because a spin
  // field's buddy is nested inside the TSpinEdit and is not a direct child of the group.
  if (auto* etiquette = qobject_cast<QLabel*>(controles.at(nom))) QVERIFY(parent->isAncestorOf(etiquette->buddy()));
}

// With every field enabled the Tab key runs through the four groups, with
// "Redessiner" before the drawing modes.
void TestOPTvue::vueOrdreTab() {
  TFOPTvue d;
  // Both boxes start ticked and keep Grossissement and the light fields disabled. Tab skips
  // disabled widgets, so without these clicks the list would be shorter.
  d.CKauto->click();
  d.CKlauto->click();
  QList<QWidget*> vus;
  Pendant(d, [&] {
    // Focus is noted before each Tab, so the first entry is the widget focused on opening. The 13
    // turns match the 13 expected stops; where the last Tab lands is not checked.
    for (int i = 0; i < 13; ++i) {
      vus << Focus();
      QTest::keyClick(Focus(), Qt::Key_Tab);
    }
    d.BitBtn2->click();
  });
  // Tab stops at the selected radio button of the group only.
  const QList<QWidget*> attendu = {d.Azimut->Edit(),  d.Elevation->Edit(),  d.CKauto,  d.Grossissement,
                                   d.NiveauMer->Edit(), d.CKmer,            d.Reg->Edit(), d.Lazimut->Edit(),
                                   d.Lelevation->Edit(), d.CKlauto,         d.BitBtn1, d.RBauto,
                                   d.BitBtn2};
  QCOMPARE(vus, attendu);
}

// Each automatic box governs its row: a click, then the space bar, flips it.
void TestOPTvue::casesAutomatiques_data() {
  // activeQuandCochee gives the row's enabled state while its box is ticked. The sea box enables
  // its level when ticked, whereas the two automatic boxes disable the fields they replace.
  QTest::addColumn<QString>("caseNom");
  QTest::addColumn<bool>("activeQuandCochee");
  QTest::newRow("CKauto") << "CKauto" << false;
  QTest::newRow("CKmer") << "CKmer" << true;
  QTest::newRow("CKlauto") << "CKlauto" << false;
}

void TestOPTvue::casesAutomatiques() {
  QFETCH(QString, caseNom);
  QFETCH(bool, activeQuandCochee);
  TFOPTvue d;
  std::map<QString, std::pair<QCheckBox*, QList<QWidget*>>> rangs = {
      {"CKauto", {d.CKauto, {d.Label3, d.Grossissement}}},
      {"CKmer", {d.CKmer, {d.Label4, d.NiveauMer}}},
      {"CKlauto", {d.CKlauto, {d.Label6, d.Label7, d.Lazimut, d.Lelevation}}}};
  auto [boite, rang] = rangs.at(caseNom);
  // 50 and 90 differ from the starting 35 and 0, so the checks at the end can tell a kept value
  // from one put back to its default.
  d.Lelevation->SetValue(50);
  d.Lazimut->SetValue(90);
  QVERIFY(Montrer(d));
  // Clicks 5 pixels from the left edge, on the tick box itself; without a position mouseClick
  // would aim at the widget's centre.
  QTest::mouseClick(boite, Qt::LeftButton, {}, QPoint(5, boite->height() / 2));
  QVERIFY(!boite->isChecked());
  // Unticked, the row must be in the opposite state. For CKauto the column is false, so Label3 and
  // Grossissement must now be enabled.
  for (QWidget* w : rang) QCOMPARE(w->isEnabled(), !activeQuandCochee);
  boite->setFocus(Qt::OtherFocusReason);
  QTest::keyClick(boite, Qt::Key_Space);
  QVERIFY(boite->isChecked());
  for (QWidget* w : rang) QCOMPARE(w->isEnabled(), activeQuandCochee);
  // The light fields keep their values either way.
  QCOMPARE(d.Lelevation->Value(), 50);
  QCOMPARE(d.Lazimut->Value(), 90);
  d.hide();
}

void TestOPTvue::caseParSonRaccourci() {
  TFOPTvue d;
  Pendant(d, [&] {
    // Alt+U comes from the ampersand in "A&utomatique". CKlauto uses "Au&tomatique", so the two
    // similar captions do not compete for one key.
    QTest::keyClick(Focus(), Qt::Key_U, Qt::AltModifier);
    QTest::qWait(300);  // the accelerator's animated click
    QVERIFY(!d.CKauto->isChecked());
    QVERIFY(d.Grossissement->isEnabled());
    QCOMPARE(Focus(), d.CKauto);
    // A label's accelerator moves the focus to its field.
    QTest::keyClick(Focus(), Qt::Key_R, Qt::AltModifier);
    QCOMPARE(Focus(), d.Reg->Edit());
    // Arriving through the accelerator selects the whole text, here the starting 7, so that typing
    // replaces it.
    QCOMPARE(d.Reg->Edit()->selectedText(), QStringLiteral("7"));
    d.BitBtn2->click();
  });
}

// Alt+G and Alt+L: a disabled label takes no key, so the radio button alone
// owns it and is selected; while both owners are enabled, successive presses
// go from one to the other and only move the focus.
void TestOPTvue::raccourcisPartages() {
  TFOPTvue d;
  Pendant(d, [&] {
    // CKauto is still ticked, so Label3 is disabled and RBtriangles is the sole taker of Alt+G.
    // The same holds for Alt+L with Label7 and rbLignes below.
    QTest::keyClick(Focus(), Qt::Key_G, Qt::AltModifier);
    QCOMPARE(Focus(), d.RBtriangles);
    QTest::qWait(300);
    QVERIFY(d.RBtriangles->isChecked());
    QTest::keyClick(Focus(), Qt::Key_L, Qt::AltModifier);
    QCOMPARE(Focus(), d.rbLignes);
    QTest::qWait(300);
    QVERIFY(d.rbLignes->isChecked());
    // Selecting RBauto again gives the last check a known state to compare with; the next two
    // clicks enable the labels that compete for G and L.
    d.RBauto->click();
    d.CKauto->click();
    d.CKlauto->click();
    // A set ignores order: two presses must reach two different owners, whichever comes first. If
    // one owner took both presses, the set would hold one widget and the comparison would fail.
    QSet<QWidget*> vus;
    for (int i = 0; i < 2; ++i) {
      QTest::keyClick(Focus(), Qt::Key_G, Qt::AltModifier);
      vus << Focus();
    }
    QCOMPARE(vus, (QSet<QWidget*>{d.Grossissement, d.RBtriangles}));
    vus.clear();
    for (int i = 0; i < 2; ++i) {
      QTest::keyClick(Focus(), Qt::Key_L, Qt::AltModifier);
      vus << Focus();
    }
    QCOMPARE(vus, (QSet<QWidget*>{d.Lelevation->Edit(), d.rbLignes}));
    // The same delay as for the animated clicks above, so that a late selection of a radio button
    // would have happened before the check.
    QTest::qWait(300);
    QVERIFY(d.RBauto->isChecked());  // a shared key only moves the focus
    d.BitBtn2->click();
  });
}

// The typed text and the light azimuth expected from it, with CKlauto ticked. 500 is held to the
// upper bound 360, and an empty field counts as the lower bound, -360.
void TestOPTvue::azimutSuivi_data() {
  QTest::addColumn<QString>("frappe");
  QTest::addColumn<QString>("lumiere");
  QTest::newRow("40") << "40" << "40";
  QTest::newRow("500") << "500" << "360";
  QTest::newRow("vide") << "" << "-360";
  QTest::newRow("-90") << "-90" << "-90";
}

void TestOPTvue::azimutSuivi() {
  QFETCH(QString, frappe);
  QFETCH(QString, lumiere);
  TFOPTvue d;
  QVERIFY(Montrer(d));
  Taper(d.Azimut, frappe);
  // Lazimut is disabled throughout, yet it still receives the value: following does not depend on
  // the field being enabled.
  QCOMPARE(d.Lazimut->Text(), lumiere);
  d.hide();
}

void TestOPTvue::azimutNonSuivi() {
  TFOPTvue d;
  QVERIFY(Montrer(d));
  // One step up takes the starting 30 to 40, and the light goes with it.
  QTest::mouseClick(d.Azimut->BoutonHaut(), Qt::LeftButton);  // 40, followed
  QCOMPARE(d.Lazimut->Value(), 40);
  d.CKlauto->click();
  Taper(d.Azimut, QStringLiteral("120"));
  // 120 less one step of 10 gives 110. With CKlauto unticked, neither the typing nor the arrow
  // moves the light from 40.
  QTest::mouseClick(d.Azimut->BoutonBas(), Qt::LeftButton);
  QCOMPARE(d.Azimut->Value(), 110);
  QCOMPARE(d.Lazimut->Value(), 40);
  d.CKlauto->click();  // ticking again copies nothing
  QCOMPARE(d.Lazimut->Value(), 40);
  // Following resumes at the next change: 110 goes down to 100 and the light jumps from 40 to 100.
  QTest::mouseClick(d.Azimut->BoutonBas(), Qt::LeftButton);
  QCOMPARE(d.Lazimut->Value(), 100);
  d.hide();
}

void TestOPTvue::flechesLazimut() {
  TFOPTvue d;
  QVERIFY(Montrer(d));
  // Lazimut starts disabled and would ignore the arrow clicks, so the box has to be unticked
  // first.
  d.CKlauto->click();
  QStringList montee;
  for (int i = 0; i < 5; ++i) {
    QTest::mouseClick(d.Lazimut->BoutonHaut(), Qt::LeftButton);
    montee << d.Lazimut->Text();
  }
  // From 0 in steps of 90, the fourth click reaches 360 and the fifth stays there instead of
  // wrapping round.
  QCOMPARE(montee, (QStringList{"90", "180", "270", "360", "360"}));
  // Eight clicks go from 360 down to -360; the ninth shows that the lower bound holds too.
  for (int i = 0; i < 9; ++i) QTest::mouseClick(d.Lazimut->BoutonBas(), Qt::LeftButton);
  QCOMPARE(d.Lazimut->Text(), QStringLiteral("-360"));
  d.hide();
}

// As after constructions with 5 and then one iteration.
void TestOPTvue::bornesDeReg() {
  TFOPTvue d;
  QVERIFY(Montrer(d));
  // Reg starts at 7, above the new maximum, so the bound is lowered and the value then set to fit
  // it. From there neither the up arrow nor a typed 8 may pass 5.
  d.Reg->SetMaxValue(5);
  d.Reg->SetValue(5);
  QCOMPARE(d.Reg->Value(), 5);
  QTest::mouseClick(d.Reg->BoutonHaut(), Qt::LeftButton);
  QCOMPARE(d.Reg->Value(), 5);
  Taper(d.Reg, QStringLiteral("8"));
  QCOMPARE(d.Reg->Value(), 5);
  // With the maximum also at 1 the range is a single value. Text above it, below it, empty or
  // negative must all read as 1, and neither arrow may move it.
  d.Reg->SetMaxValue(1);
  d.Reg->SetValue(1);
  for (const char* texte : {"7", "0", "", "-3"}) {
    Taper(d.Reg, QString::fromUtf8(texte));
    QCOMPARE(d.Reg->Value(), 1);
  }
  QTest::mouseClick(d.Reg->BoutonHaut(), Qt::LeftButton);
  QCOMPARE(d.Reg->Value(), 1);
  QTest::mouseClick(d.Reg->BoutonBas(), Qt::LeftButton);
  QCOMPARE(d.Reg->Text(), QStringLiteral("1"));
  d.hide();
}

// qExec runs the private slots and returns 0 when every test passes. Passing argc and argv on lets
// Qt Test's own options, such as a test name, work from the command line.
int ExecuterTestsOPTvue(int argc, char** argv) {
  TestOPTvue t;
  return QTest::qExec(&t, argc, argv);
}

#include "test_optvue.moc"
