// SPDX-License-Identifier: MIT
// The spin edit driven through its real widgets: reading, arrows, typing, focus.
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "ui/spin_edit.h"

namespace {

// A window with a plain edit before the spin edit, so that the focus can
// come into the field by Tab and leave it again.
struct Banc {
  // Parent of both edits below, which Qt deletes along with it, so the raw pointers stay good for
  // as long as the Banc lives.
  QWidget fenetre;
  QLineEdit* avant;
  TSpinEdit* spin;

  Banc(int32_t minValue, int32_t maxValue, int32_t increment = 1) {
    fenetre.resize(200, 80);
    // Created before the spin edit on purpose: Qt's default tab order follows creation order, and
    // Entrer and the Backtab steps rely on this edit being the neighbour just before the field.
    avant = new QLineEdit(&fenetre);
    avant->setGeometry(10, 10, 100, 22);
    spin = new TSpinEdit(&fenetre);
    spin->setGeometry(10, 40, 60, 22);
    spin->SetMinValue(minValue);
    spin->SetMaxValue(maxValue);
    spin->SetIncrement(increment);
    // Focus moves only take effect in an active window, and activation may come late from the
    // window system, hence the wait. A timeout is not reported here; it would show up as a failed
    // focus or text check in the test itself.
    fenetre.show();
    fenetre.activateWindow();
    [[maybe_unused]] const bool actif = QTest::qWaitForWindowActive(&fenetre);
  }

  // The field entered from the keyboard, its text all selected.
  void Entrer() {
    // Focus is first put on the plain edit so that the Tab press really crosses into the spin
    // edit. Calling this when the field already has the focus therefore makes it leave and come
    // back, which can rewrite its text.
    avant->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(avant, Qt::Key_Tab);
  }
};

}  // namespace

// QTest runs the private slots one after another; a slot ending in _data fills a table, and its
// namesake then runs once per row. Each test builds its own TSpinEdit, so the order of the tests
// carries no widget state between them.
class TestSpinEdit : public QObject {
  Q_OBJECT
 private slots:
  void lecture_data();
  void lecture();
  void ecriture_data();
  void ecriture();
  void fleches_data();
  void fleches();
  void repetitionDesFleches();
  void frappe_data();
  void frappe();
  void collerNeFiltrePas();
  void methodeDeSaisieFiltree();
  void sortie_data();
  void sortie();
  void entreeSelectionneTout();
  void changeAChaqueTexte();
};

// Bounds of 0 and 0 stand for a free field. Text that is no number then reads as 0, while in a
// bounded field it reads as the minimum: empty text in -360..360 gives -360, not 0.
void TestSpinEdit::lecture_data() {
  QTest::addColumn<int>("minValue");
  QTest::addColumn<int>("maxValue");
  QTest::addColumn<QString>("texte");
  QTest::addColumn<int>("valeur");
  struct Cas { const char* nom; int min, max; const char* texte; int valeur; };
  // A number beyond 32 bits counts as unreadable, not as large: in 1..9, "12" is cut to 9 but
  // "2147483648" gives 1. Blanks are accepted in front and refused behind. The lowest int is
  // written as -2147483647 - 1 because 2147483648 does not fit an int literal.
  const Cas cas[] = {
      {"libre vide", 0, 0, "", 0},
      {"libre moins seul", 0, 0, "-", 0},
      {"libre plus seul", 0, 0, "+", 0},
      {"libre virgule", 0, 0, "1,5", 0},
      {"libre point", 0, 0, "1.5", 0},
      {"libre 2^31", 0, 0, "2147483648", 0},
      {"libre -2^31-1", 0, 0, "-2147483649", 0},
      {"libre vingt chiffres", 0, 0, "99999999999999999999", 0},
      {"libre max", 0, 0, "2147483647", 2147483647},
      {"libre min", 0, 0, "-2147483648", -2147483647 - 1},
      {"libre blancs devant", 0, 0, "  12", 12},
      {"libre blanc derriere", 0, 0, "12 ", 0},
      {"libre 12", 0, 0, "12", 12},
      {"libre -5", 0, 0, "-5", -5},
      {"libre +7", 0, 0, "+7", 7},
      {"libre zeros", 0, 0, "007", 7},
      {"libre deux signes", 0, 0, "--5", 0},
      {"libre lettre", 0, 0, "x", 0},
      {"libre 70000", 0, 0, "70000", 70000},
      {"borne vide", 1, 9, "", 1},
      {"borne moins seul", 1, 9, "-", 1},
      {"borne plus seul", 1, 9, "+", 1},
      {"borne virgule", 1, 9, "1,5", 1},
      {"borne point", 1, 9, "1.5", 1},
      {"borne 2^31", 1, 9, "2147483648", 1},
      {"borne -2^31-1", 1, 9, "-2147483649", 1},
      {"borne blancs devant", 1, 9, "  12", 9},
      {"borne 12", 1, 9, "12", 9},
      {"borne -5", 1, 9, "-5", 1},
      {"borne dedans", 1, 9, "5", 5},
      {"borne lettre", 1, 9, "x", 1},
      {"altitude 5", 10, 1000, "5", 10},
      {"altitude vide", 10, 1000, "", 10},
      {"negatif vide", -360, 360, "", -360},
      {"negatif 500", -360, 360, "500", 360},
      {"egales vide", 1, 1, "", 1},
      {"egales 12", 1, 1, "12", 1},
      {"egales -5", 1, 1, "-5", 1},
      {"egales 1", 1, 1, "1", 1},
  };
  for (const Cas& c : cas)
    QTest::newRow(c.nom) << c.min << c.max << QString::fromUtf8(c.texte) << c.valeur;
}

// No window is needed here: the text is set by the program and read back, without focus or key
// events.
void TestSpinEdit::lecture() {
  QFETCH(int, minValue);
  QFETCH(int, maxValue);
  QFETCH(QString, texte);
  QFETCH(int, valeur);
  TSpinEdit spin;
  spin.SetMinValue(minValue);
  spin.SetMaxValue(maxValue);
  spin.SetText(texte);
  QCOMPARE(spin.Value(), valeur);
  QCOMPARE(spin.Text(), texte);  // reading never rewrites the text
}

// Bounds that are equal but not zero still bind, so 5 written into 1..1 becomes "1"; with 0 and 0,
// -70000 goes in as it is.
void TestSpinEdit::ecriture_data() {
  QTest::addColumn<int>("minValue");
  QTest::addColumn<int>("maxValue");
  QTest::addColumn<int>("valeur");
  QTest::addColumn<QString>("texte");
  QTest::newRow("borne au-dessus") << 1 << 9 << 12 << "9";
  QTest::newRow("borne au-dessous") << 1 << 9 << -3 << "1";
  QTest::newRow("libre negatif") << 0 << 0 << -70000 << "-70000";
  QTest::newRow("egales") << 1 << 1 << 5 << "1";
  QTest::newRow("azimut") << -360 << 360 << 500 << "360";
}

void TestSpinEdit::ecriture() {
  QFETCH(int, minValue);
  QFETCH(int, maxValue);
  QFETCH(int, valeur);
  QFETCH(QString, texte);
  TSpinEdit spin;
  spin.SetMinValue(minValue);
  spin.SetMaxValue(maxValue);
  spin.SetValue(valeur);
  // The text is compared and not Value(), since reading cuts to the bounds too and would hide a 12
  // written uncut into 1..9.
  QCOMPARE(spin.Text(), texte);
}

// Each step starts from the number in the text, is cut to the bounds and
// written in decimal; an unbounded field holds at the 32-bit range.
void TestSpinEdit::fleches_data() {
  QTest::addColumn<int>("minValue");
  QTest::addColumn<int>("maxValue");
  QTest::addColumn<int>("increment");
  QTest::addColumn<QString>("depart");
  QTest::addColumn<bool>("clavier");  // Up/Down keys instead of the buttons
  QTest::addColumn<int>("pas");       // signed number of steps
  QTest::addColumn<QString>("texte");
  // Every case is run once with the mouse and once with the keyboard, since both must give the
  // same text; the suffix keeps the row names apart.
  for (const bool clavier : {false, true}) {
    const QByteArray par = clavier ? " (clavier)" : " (souris)";
    QTest::newRow("iter haut a 9" + par) << 1 << 9 << 1 << "9" << clavier << 1 << "9";
    QTest::newRow("iter bas a 1" + par) << 1 << 9 << 1 << "1" << clavier << -1 << "1";
    // The step is taken from the raw 12 and cut afterwards: 12 - 1 = 11, then 9. Cutting first
    // would give 8.
    QTest::newRow("iter bas depuis 12" + par) << 1 << 9 << 1 << "12" << clavier << -1 << "9";
    // Empty text counts as the minimum, so one step up gives 1 + 1 = 2.
    QTest::newRow("iter haut depuis texte vide" + par) << 1 << 9 << 1 << "" << clavier << 1 << "2";
    QTest::newRow("altitude 70 trois fois" + par) << 10 << 1000 << 10 << "70" << clavier << 3 << "100";
    QTest::newRow("altitude haut a 1000" + par) << 10 << 1000 << 10 << "1000" << clavier << 1 << "1000";
    QTest::newRow("altitude bas a 10" + par) << 10 << 1000 << 10 << "10" << clavier << -1 << "10";
    // The sum would pass the top of the 32-bit range; the field has to hold there and not wrap
    // round to a negative number.
    QTest::newRow("libre haut au max" + par) << 0 << 0 << 1 << "2147483647" << clavier << 1 << "2147483647";
    QTest::newRow("libre bas au min" + par) << 0 << 0 << 10 << "-2147483648" << clavier << -1 << "-2147483648";
    // In a free field an unreadable text counts as 0, so a step down of 10 writes "-10".
    QTest::newRow("libre lettre" + par) << 0 << 0 << 10 << "x" << clavier << -1 << "-10";
    QTest::newRow("egales" + par) << 1 << 1 << 1 << "1" << clavier << 3 << "1";
  }
}

void TestSpinEdit::fleches() {
  QFETCH(int, minValue);
  QFETCH(int, maxValue);
  QFETCH(int, increment);
  QFETCH(QString, depart);
  QFETCH(bool, clavier);
  QFETCH(int, pas);
  QFETCH(QString, texte);
  Banc banc(minValue, maxValue, increment);
  banc.spin->SetText(depart);
  // The sign of pas picks the key or button and its size the number of presses: 3 from "70" with
  // an increment of 10 passes through 80 and 90 to "100".
  for (int i = 0; i < std::abs(pas); ++i) {
    if (clavier)
      QTest::keyClick(banc.spin->Edit(), pas > 0 ? Qt::Key_Up : Qt::Key_Down);
    else
      QTest::mouseClick(pas > 0 ? banc.spin->BoutonHaut() : banc.spin->BoutonBas(), Qt::LeftButton);
  }
  QCOMPARE(banc.spin->Text(), texte);
}

// Only the buttons' settings are checked, so the test holds no button down and depends on no
// timing.
void TestSpinEdit::repetitionDesFleches() {
  TSpinEdit spin;
  for (QAbstractButton* b : {spin.BoutonHaut(), spin.BoutonBas()}) {
    QVERIFY(b->autoRepeat());
    QCOMPARE(b->autoRepeatDelay(), 400);
    QCOMPARE(b->autoRepeatInterval(), 100);
    QCOMPARE(b->focusPolicy(), Qt::NoFocus);  // the Tab key skips them
  }
}

// Typed characters: digits, signs and the decimal separator go in, any other
// printable character is refused with a beep; editing keys work.
void TestSpinEdit::frappe_data() {
  // The separator is taken from the default locale, as a fixed comma or point would fail on
  // machines set up otherwise.
  const QString virgule = QLocale().decimalPoint();
  QTest::addColumn<QString>("frappe");
  QTest::addColumn<QString>("texte");
  QTest::addColumn<int>("refus");
  QTest::newRow("chiffres") << "1234567890" << "1234567890" << 0;
  // The filter judges single characters, not the number they make, so a meaningless "+-" goes in
  // without a refusal.
  QTest::newRow("signes") << "+-" << "+-" << 0;
  QTest::newRow("separateur") << "1" + virgule + "5" << "1" + virgule + "5" << 0;
  QTest::newRow("lettre") << "x" << "" << 1;
  QTest::newRow("lettre entre chiffres") << "12a3" << "123" << 1;
  // A typed blank is refused even though leading blanks are read without complaint when the
  // program sets the text.
  QTest::newRow("blanc") << "1 2" << "12" << 1;
  // Refus is emitted once for each refused character, hence three here.
  QTest::newRow("ponctuation") << "e#*" << "" << 3;
}

void TestSpinEdit::frappe() {
  QFETCH(QString, frappe);
  QFETCH(QString, texte);
  QFETCH(int, refus);
  Banc banc(0, 0);
  banc.spin->SetText(QString());
  banc.Entrer();
  // The spy starts after the entry, so that it counts the typed characters alone.
  QSignalSpy bips(banc.spin, &TSpinEdit::Refus);
  QTest::keyClicks(banc.spin->Edit(), frappe);
  QCOMPARE(banc.spin->Text(), texte);
  QCOMPARE(bips.count(), refus);
}

void TestSpinEdit::collerNeFiltrePas() {
  Banc banc(1, 9);
  banc.spin->SetText(QStringLiteral("5"));
  banc.Entrer();
  QSignalSpy bips(banc.spin, &TSpinEdit::Refus);
  // The clipboard belongs to the whole application, and on many systems to the whole desktop. The
  // test leaves its "x" there, and another program writing to it meanwhile would upset the paste.
  QApplication::clipboard()->setText(QStringLiteral("x"));
  QTest::keyClick(banc.spin->Edit(), Qt::Key_V, Qt::ControlModifier);
  // Entrer had selected the "5", so the paste replaces it. The letter gets in because the filter
  // covers typing and not pasting; Value() then falls back to the minimum, 1.
  QCOMPARE(banc.spin->Text(), QStringLiteral("x"));
  QCOMPARE(banc.spin->Value(), 1);
  // Editing keys and shortcuts are no refused characters.
  QTest::keyClick(banc.spin->Edit(), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(banc.spin->Edit(), Qt::Key_Backspace);
  QTest::keyClicks(banc.spin->Edit(), QStringLiteral("8"));
  // Left already brings the caret in front of the lone 8 and Home keeps it there, so Delete
  // removes the digit and the field ends up empty.
  QTest::keyClick(banc.spin->Edit(), Qt::Key_Left);
  QTest::keyClick(banc.spin->Edit(), Qt::Key_Home);
  QTest::keyClick(banc.spin->Edit(), Qt::Key_Delete);
  QCOMPARE(banc.spin->Text(), QString());
  QCOMPARE(bips.count(), 0);
}

// Input methods deliver composed text in an event of their own and not as key presses, so a filter
// on keys alone would let it through. The accented letter must be refused once and the 4 accepted.
void TestSpinEdit::methodeDeSaisieFiltree() {
  Banc banc(0, 0);
  banc.spin->SetText(QString());
  banc.Entrer();
  QSignalSpy bips(banc.spin, &TSpinEdit::Refus);
  for (const char* compose : {"\u00e9", "4"}) {
    QInputMethodEvent e;
    e.setCommitString(QString::fromUtf8(compose));
    QApplication::sendEvent(banc.spin->Edit(), &e);
  }
  QCOMPARE(banc.spin->Text(), QStringLiteral("4"));
  QCOMPARE(bips.count(), 1);
}

// Leaving a bounded field rewrites a number out of bounds, and only that.
void TestSpinEdit::sortie_data() {
  QTest::addColumn<int>("minValue");
  QTest::addColumn<int>("maxValue");
  QTest::addColumn<QString>("frappe");
  QTest::addColumn<QString>("texte");
  QTest::newRow("au-dessus") << 1 << 9 << "12" << "9";
  QTest::newRow("au-dessous") << 1 << 9 << "0" << "1";
  QTest::newRow("negatif") << 10 << 1000 << "-5" << "10";
  QTest::newRow("dedans") << 1 << 9 << "5" << "5";
  // Text that is no number stays as it was on leaving, although Value() reads it as the minimum;
  // the lone sign, the separator and the number too long for 32 bits follow the same rule.
  QTest::newRow("vide") << 1 << 9 << "" << "";
  QTest::newRow("signe seul") << 1 << 9 << "-" << "-";
  QTest::newRow("separateur") << 1 << 9 << "1" + QLocale().decimalPoint() + "5"
                              << "1" + QLocale().decimalPoint() + "5";
  QTest::newRow("trop long") << 1 << 9 << "99999999999" << "99999999999";
  QTest::newRow("libre") << 0 << 0 << "-70000" << "-70000";
  QTest::newRow("egales") << 1 << 1 << "3" << "1";
}

void TestSpinEdit::sortie() {
  QFETCH(int, minValue);
  QFETCH(int, maxValue);
  QFETCH(QString, frappe);
  QFETCH(QString, texte);
  Banc banc(minValue, maxValue);
  // Some text is needed for the entry to select; the single Backspace below then empties the
  // field, so even the row that types nothing has gone through an edit.
  banc.spin->SetText(QStringLiteral("1"));
  banc.Entrer();
  QTest::keyClick(banc.spin->Edit(), Qt::Key_Backspace);
  QTest::keyClicks(banc.spin->Edit(), frappe);
  QCOMPARE(banc.spin->Text(), frappe);  // as typed while the focus stays
  QTest::keyClick(banc.spin->Edit(), Qt::Key_Backtab, Qt::ShiftModifier);
  // Checked before the text: if the focus had not moved, the comparison below would say nothing
  // about leaving the field.
  QVERIFY(banc.avant->hasFocus());
  QCOMPARE(banc.spin->Text(), texte);
}

void TestSpinEdit::entreeSelectionneTout() {
  Banc banc(10, 1000, 10);
  banc.spin->SetValue(70);
  banc.Entrer();
  QVERIFY(banc.spin->Edit()->hasFocus());
  QCOMPARE(banc.spin->Edit()->selectedText(), QStringLiteral("70"));
  // A click puts the caret where it lands and selects nothing.
  banc.avant->setFocus(Qt::OtherFocusReason);
  QTest::mouseClick(banc.spin->Edit(), Qt::LeftButton, {}, QPoint(3, 5));
  QVERIFY(banc.spin->Edit()->hasFocus());
  QVERIFY(!banc.spin->Edit()->hasSelectedText());
  // Focus given by the program is an entry as well.
  banc.avant->setFocus(Qt::OtherFocusReason);
  // The focus is asked of the spin edit itself and has to end up in its inner edit, with the text
  // selected as after Tab.
  banc.spin->setFocus(Qt::OtherFocusReason);
  QVERIFY(banc.spin->Edit()->hasFocus());
  QCOMPARE(banc.spin->Edit()->selectedText(), QStringLiteral("70"));
}

void TestSpinEdit::changeAChaqueTexte() {
  Banc banc(1, 9);
  banc.spin->SetValue(5);
  // Attached after the first SetValue, so the count starts at zero with "5" in the field. The
  // totals below are cumulative: 6 written makes one, the arrow's step to 7 makes two.
  QSignalSpy change(banc.spin, &TSpinEdit::Change);
  banc.spin->SetValue(6);
  QCOMPARE(change.count(), 1);
  QTest::mouseClick(banc.spin->BoutonHaut(), Qt::LeftButton);
  QCOMPARE(change.count(), 2);
  banc.Entrer();
  QTest::keyClicks(banc.spin->Edit(), QStringLiteral("12"));  // replaces the selection: two changes
  QCOMPARE(change.count(), 4);
  QTest::keyClick(banc.spin->Edit(), Qt::Key_Backtab, Qt::ShiftModifier);  // rewritten to 9
  QCOMPARE(change.count(), 5);
  QTest::mouseClick(banc.spin->BoutonHaut(), Qt::LeftButton);  // 9 stays 9: no change
  QCOMPARE(change.count(), 5);
}

// Returns what QTest reports, 0 when all tests pass. A QApplication must exist beforehand, since
// the tests create widgets.
int ExecuterTestsSpinEdit(int argc, char** argv) {
  TestSpinEdit t;
  return QTest::qExec(&t, argc, argv);
}

#include "test_spin_edit.moc"
