// SPDX-License-Identifier: MIT
// The landscape dialog and what both dialogs share when shown modally:
// results, values and focus kept between showings, the application ending.
#include <QApplication>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTimer>
#include <map>
#include <memory>

#include "tests/ui/pilote_dialogue.h"
#include "ui/optquelvan.h"
#include "ui/optvue.h"
#include "ui/resultat.h"

using namespace pilote;

// Tests the two modal dialogs on their own, without the main window. The tests that need a dialog
// open hand Pendant a set of actions, which it runs while the dialog is shown; those actions must
// also end the showing, and Pendant gives back the modal result. Values, focus and visibility are
// then read from the dialog object, which outlives each showing. main runs three other suites
// first under the same QApplication and adds up their failures, leaving this class for last
// because its final test asks the application to end.
int ExecuterTestsSpinEdit(int argc, char** argv);
int ExecuterTestsOPTvue(int argc, char** argv);
int ExecuterTestsDefautsDialogues(int argc, char** argv);

// Qt Test runs these slots in the order declared and pairs each _data slot with the test of the
// same name. The tests build their own dialogs, so no value or focus passes from one to the next.
class TestDialogues : public QObject {
  Q_OBJECT
 private slots:
  void quelvanAuDepart();
  void quelvanDisposition_data();
  void quelvanDisposition();
  void quelvanOrdreTab();
  void etiquettesMenentAuChamp_data();
  void etiquettesMenentAuChamp();
  void resultats_data();
  void resultats();
  void entreeLitLaValeurBornee();
  void valeursGardeesApresUtiliser();
  void focusRetrouve();
  void finDeLApplication();  // last: once asked, the application stays ending
};

void TestDialogues::quelvanAuDepart() {
  TFOPTquelvan d;
  QCOMPARE(d.windowTitle(), QStringLiteral("Quelvan"));
  QCOMPARE(d.size(), QSize(214, 155));
  // Equal minimum and maximum sizes mean that the user cannot resize the dialog.
  QCOMPARE(d.minimumSize(), d.maximumSize());
  QVERIFY(!d.isVisible());
  struct Champ { TSpinEdit* s; int min, max, inc, valeur; };
  // Numero has 0 for both bounds and still holds 1: equal bounds stand for no limit here, which is
  // why valeursGardeesApresUtiliser can type -5 into it.
  for (const Champ& c : {Champ{d.Numero, 0, 0, 1, 1}, Champ{d.Iter, 1, 9, 1, 7},
                         Champ{d.Altitude, 10, 1000, 10, 70}}) {
    QCOMPARE(c.s->MinValue(), c.min);
    QCOMPARE(c.s->MaxValue(), c.max);
    QCOMPARE(c.s->Increment(), c.inc);
    QCOMPARE(c.s->Value(), c.valeur);
    QCOMPARE(c.s->Text(), QString::number(c.valeur));
    QVERIFY(c.s->isEnabled());
  }
  for (QLabel* l : {d.Label1, d.Label2, d.Label3}) QVERIFY(l->alignment() & Qt::AlignRight);
  QCOMPARE(d.Label2->text(), QStringLiteral("Nombre d'&itérations :"));
  QCOMPARE(d.BitBtn1->text(), QStringLiteral("Reconstruire"));
  QCOMPARE(d.BitBtn2->text(), QStringLiteral("Utiliser"));
  // Being the default button is what lets Enter in a field give mrOk, as resultats and
  // entreeLitLaValeurBornee expect.
  QVERIFY(d.BitBtn1->isDefault());
  QVERIFY(!d.BitBtn1->icon().isNull());
  QVERIFY(d.BitBtn2->icon().isNull());
  QCOMPARE(d.Bevel1->frameShadow(), QFrame::Sunken);
  QCOMPARE(d.Iter->property("conseil").toString(), QStringLiteral("Définition du quelvan"));
  // The tooltips give each field's range, from the shared table.
  QCOMPARE(d.Iter->toolTip(), QStringLiteral("Définition du quelvan : 2^n + 1 points de côté — de 1 à 9, 7 au départ"));
  QCOMPARE(d.Altitude->toolTip(),
           QStringLiteral("Taux de diminution de la différence d'altitude — de 10 à 1000, 70 au départ"));
  // With no bounds to quote, this tooltip says in words that any whole number will do.
  QVERIFY(d.Numero->toolTip().contains(QStringLiteral("tout nombre entier")));
}

// Rectangles are x, y, width, height inside the 214 x 155 dialog. The two buttons differ in height
// but end on the same line: 124 + 29 and 126 + 27 both give 153.
void TestDialogues::quelvanDisposition_data() {
  QTest::addColumn<QString>("nom");
  QTest::addColumn<QRect>("place");
  QTest::newRow("Bevel1") << "Bevel1" << QRect(7, 7, 202, 111);
  QTest::newRow("Label1") << "Label1" << QRect(69, 20, 60, 13);
  QTest::newRow("Numero") << "Numero" << QRect(133, 20, 59, 22);
  QTest::newRow("Label2") << "Label2" << QRect(33, 52, 96, 13);
  QTest::newRow("Iter") << "Iter" << QRect(133, 52, 40, 22);
  QTest::newRow("Label3") << "Label3" << QRect(48, 85, 81, 13);
  QTest::newRow("Altitude") << "Altitude" << QRect(133, 85, 60, 22);
  QTest::newRow("BitBtn1") << "BitBtn1" << QRect(7, 124, 98, 29);
  QTest::newRow("BitBtn2") << "BitBtn2" << QRect(112, 126, 97, 27);
}

void TestDialogues::quelvanDisposition() {
  QFETCH(QString, nom);
  QFETCH(QRect, place);
  TFOPTquelvan d;
  // The row's name is looked up with at(), which throws on an unknown key, so a new row above
  // needs its entry here too.
  const std::map<QString, QWidget*> controles = {
      {"Bevel1", d.Bevel1}, {"Label1", d.Label1}, {"Numero", d.Numero},
      {"Label2", d.Label2}, {"Iter", d.Iter},     {"Label3", d.Label3},
      {"Altitude", d.Altitude}, {"BitBtn1", d.BitBtn1}, {"BitBtn2", d.BitBtn2}};
  ComparerPlace(controles.at(nom), place);
  // A widget's position is relative to its parent, so the expected places hold only for direct
  // children of the dialog.
  QCOMPARE(controles.at(nom)->parentWidget(), &d);
}

void TestDialogues::quelvanOrdreTab() {
  TFOPTquelvan d;
  QList<QWidget*> vus;
  Pendant(d, [&] {
    // The focus is noted before each Tab, so the first entry is the field focused on opening.
    // Where the fifth Tab leads is not checked.
    for (int i = 0; i < 5; ++i) {
      vus << Focus();
      QTest::keyClick(Focus(), Qt::Key_Tab);
    }
    d.BitBtn2->click();
  });
  // The focus lands on the line edit inside each TSpinEdit, not on the TSpinEdit itself, hence
  // Edit().
  const QList<QWidget*> attendu = {d.Numero->Edit(), d.Iter->Edit(), d.Altitude->Edit(), d.BitBtn1,
                                   d.BitBtn2};
  QCOMPARE(vus, attendu);
}

// Each label's underlined letter moves the focus to its field, in both
// dialogs; the digits typed next go there.
void TestDialogues::etiquettesMenentAuChamp_data() {
  QTest::addColumn<bool>("vue");
  QTest::addColumn<int>("lettre");
  QTest::addColumn<QString>("champ");
  QTest::newRow("&Quelvan n°") << false << int(Qt::Key_Q) << "Numero";
  QTest::newRow("Nombre d'&itérations") << false << int(Qt::Key_I) << "Iter";
  QTest::newRow("&Altitude maximale") << false << int(Qt::Key_A) << "Altitude";
  QTest::newRow("&Azimut") << true << int(Qt::Key_A) << "Azimut";
  QTest::newRow("&Elévation") << true << int(Qt::Key_E) << "Elevation";
  QTest::newRow("&Niveau de la mer") << true << int(Qt::Key_N) << "NiveauMer";
  QTest::newRow("&Régularité") << true << int(Qt::Key_R) << "Reg";
}

void TestDialogues::etiquettesMenentAuChamp() {
  QFETCH(bool, vue);
  QFETCH(int, lettre);
  QFETCH(QString, champ);
  // Both dialogs are built because the map below points into both, but only the one chosen by vue
  // is shown.
  TFOPTquelvan q;
  TFOPTvue v;
  const std::map<QString, TSpinEdit*> champs = {{"Numero", q.Numero},       {"Iter", q.Iter},
                                                {"Altitude", q.Altitude},   {"Azimut", v.Azimut},
                                                {"Elevation", v.Elevation}, {"NiveauMer", v.NiveauMer},
                                                {"Reg", v.Reg}};
  TSpinEdit* s = champs.at(champ);
  // The cast gives both branches the common base type, so that d refers to the dialog itself; the
  // two classes alone have no common type.
  TDialogueModal& d = vue ? static_cast<TDialogueModal&>(v) : q;
  // The first field has the focus at first: start from the last button.
  QPushButton* depart = vue ? v.BitBtn2 : q.BitBtn2;
  Pendant(d, [&] {
    depart->setFocus();
    QTest::keyClick(Focus(), static_cast<Qt::Key>(lettre), Qt::AltModifier);
    QCOMPARE(Focus(), s->Edit());
    // Selecting everything makes the typed 5 replace the old value instead of joining its digits.
    s->Edit()->selectAll();
    QTest::keyClicks(Focus(), QStringLiteral("5"));
    // Text() is compared, not Value(): 5 is below Altitude's minimum of 10, yet it stays as typed
    // while the field is being edited.
    QCOMPARE(s->Text(), QStringLiteral("5"));
    d.reject();
  });
}

void TestDialogues::resultats_data() {
  QTest::addColumn<bool>("vue");
  QTest::addColumn<QString>("geste");
  QTest::addColumn<int>("resultat");
  // Two dialogs times five ways out make ten rows; the prefix keeps their names distinct.
  for (const bool vue : {false, true}) {
    const QByteArray quel = vue ? "vue " : "quelvan ";
    QTest::newRow(quel + "Entree") << vue << "Entree" << mrOk;
    QTest::newRow(quel + "BitBtn1") << vue << "BitBtn1" << mrOk;
    QTest::newRow(quel + "Echap") << vue << "Echap" << mrCancel;
    QTest::newRow(quel + "BitBtn2") << vue << "BitBtn2" << mrCancel;
    QTest::newRow(quel + "case de fermeture") << vue << "fermer" << mrCancel;
  }
}

void TestDialogues::resultats() {
  QFETCH(bool, vue);
  QFETCH(QString, geste);
  QFETCH(int, resultat);
  std::unique_ptr<TDialogueModal> d;
  QPushButton* ok;
  QPushButton* annuler;
  // The buttons are picked up here, while the concrete type is known; afterwards the dialog is
  // handled through its base class.
  if (vue) {
    auto* v = new TFOPTvue;
    ok = v->BitBtn1;
    annuler = v->BitBtn2;
    d.reset(v);
  } else {
    auto* q = new TFOPTquelvan;
    ok = q->BitBtn1;
    annuler = q->BitBtn2;
    d.reset(q);
  }
  const int obtenu = Pendant(*d, [&] {
    // The key goes to whatever has the focus on opening, not to BitBtn1, so this row also depends
    // on the default button.
    if (geste == "Entree") QTest::keyClick(Focus(), Qt::Key_Return);
    if (geste == "Echap") QTest::keyClick(Focus(), Qt::Key_Escape);
    if (geste == "BitBtn1") QTest::mouseClick(ok, Qt::LeftButton);
    if (geste == "BitBtn2") QTest::mouseClick(annuler, Qt::LeftButton);
    if (geste == "fermer") d->close();
  });
  QCOMPARE(obtenu, resultat);
  QVERIFY(!d->isVisible());
}

// Enter with 12 still in Iter: the focus never leaves the field, and the
// value read is already within the bounds.
void TestDialogues::entreeLitLaValeurBornee() {
  TFOPTquelvan d;
  const int obtenu = Pendant(d, [&] {
    Taper(d.Iter, QStringLiteral("12"));
    QTest::keyClick(d.Iter->Edit(), Qt::Key_Return);
  });
  QCOMPARE(obtenu, mrOk);
  // Iter's maximum is 9, so the 12 typed is read as 9.
  QCOMPARE(d.Iter->Value(), 9);
}

// Leaving with Escape, the second button or the close box undoes nothing: what was typed or ticked
// remains in the dialog object.
void TestDialogues::valeursGardeesApresUtiliser() {
  TFOPTquelvan d;
  Pendant(d, [&] {
    Taper(d.Numero, QStringLiteral("-5"));
    Taper(d.Altitude, QStringLiteral("250"));
    QTest::keyClick(Focus(), Qt::Key_Escape);
  });
  QCOMPARE(d.Numero->Value(), -5);
  QCOMPARE(d.Altitude->Value(), 250);
  TFOPTvue v;
  Pendant(v, [&] {
    v.RBpoints->click();
    v.CKmer->click();
    v.BitBtn2->click();
  });
  QVERIFY(v.RBpoints->isChecked());
  QVERIFY(!v.CKmer->isChecked());
  // Unticking CKmer also disables the sea level field, and that state must last as well.
  QVERIFY(!v.NiveauMer->isEnabled());
  // Showing again puts nothing back.
  Pendant(v, [&] { v.close(); });
  QVERIFY(v.RBpoints->isChecked());
  QVERIFY(!v.NiveauMer->isEnabled());
}

void TestDialogues::focusRetrouve() {
  TFOPTquelvan d;
  QWidget* premier = nullptr;
  Pendant(d, [&] {
    premier = Focus();
    // The first field opens with its text selected, so typing replaces it at once.
    QCOMPARE(d.Numero->Edit()->selectedText(), QStringLiteral("1"));
    // Two Tabs go from Numero through Iter to Altitude, where the next showing must start.
    QTest::keyClick(Focus(), Qt::Key_Tab);
    QTest::keyClick(Focus(), Qt::Key_Tab);
    QTest::keyClick(Focus(), Qt::Key_Escape);
  });
  QCOMPARE(premier, d.Numero->Edit());
  QWidget* ensuite = nullptr;
  Pendant(d, [&] {
    ensuite = Focus();
    QTest::mouseClick(d.BitBtn2, Qt::LeftButton);
  });
  QCOMPARE(ensuite, d.Altitude->Edit());
  Pendant(d, [&] { ensuite = Focus(); QTest::keyClick(Focus(), Qt::Key_Return); });
  QCOMPARE(ensuite, d.BitBtn2);  // "Utiliser" had the focus when it closed
  TFOPTvue v;
  Pendant(v, [&] {
    premier = Focus();
    // The focus is given to the TSpinEdit but is expected back on its inner edit, so the control
    // has to pass it on.
    v.Reg->setFocus(Qt::OtherFocusReason);
    v.close();
  });
  QCOMPARE(premier, v.Azimut->Edit());
  Pendant(v, [&] {
    ensuite = Focus();
    v.close();
  });
  QCOMPARE(ensuite, v.Reg->Edit());
}

// The application asked to end while a dialog is open ends the dialog's
// loop without a button: the dialog closes with mrCancel. First exit() with
// no application loop running, then quit() from within the application's
// loop, which starts afresh.
void TestDialogues::finDeLApplication() {
  TFOPTvue v;
  const int obtenu = Pendant(v, [] { QCoreApplication::exit(0); });
  QCOMPARE(obtenu, mrCancel);
  QVERIFY(!v.isVisible());

  TFOPTquelvan q;
  int resultat = 0;
  // The zero timer fires only once exec() below is running, which puts the dialog's loop inside
  // the application's. quit() must end both, the inner one first, so resultat is set before exec()
  // returns.
  QTimer::singleShot(0, &q, [&] { resultat = Pendant(q, [] { QCoreApplication::quit(); }); });
  // If quit() failed to end the loops, this timer would end them after 5 seconds with code 1, and
  // the comparison with 0 would fail instead of the test hanging.
  QTimer garde;
  QObject::connect(&garde, &QTimer::timeout, [] { QCoreApplication::exit(1); });
  garde.start(5000);
  QCOMPARE(QApplication::exec(), 0);
  QCOMPARE(resultat, mrCancel);
  QVERIFY(!q.isVisible());
}

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // Each suite returns its number of failures, and the later ones run even when an earlier one
  // fails; the sum is 0 only if all pass.
  int echecs = ExecuterTestsSpinEdit(argc, argv);
  echecs += ExecuterTestsOPTvue(argc, argv);
  echecs += ExecuterTestsDefautsDialogues(argc, argv);
  TestDialogues t;
  echecs += QTest::qExec(&t, argc, argv);
  return echecs;
}

#include "test_dialogues.moc"
