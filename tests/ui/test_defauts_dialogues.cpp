// SPDX-License-Identifier: MIT
// Three faults of the dialogs that once slipped through: Tab that did not come
// round to the first field, accelerators of boxes that acted late, and title
// bars that offered to minimise a modal dialog.
#include <QCheckBox>
#include <QRadioButton>
#include <QTest>
#include <QWindow>
#include <map>
#include <memory>

#include "tests/ui/pilote_dialogue.h"
#include "ui/optquelvan.h"
#include "ui/optvue.h"
#include "ui/resultat.h"

using namespace pilote;

class TestDefautsDialogues : public QObject {
  Q_OBJECT
 private slots:
  void tabFaitLeTour_data();
  void tabFaitLeTour();
  void raccourciDeCaseImmediat_data();
  void raccourciDeCaseImmediat();
  void entreeApresRaccourciVoitLaCase();
  void barreDeTitreSansReduire_data();
  void barreDeTitreSansReduire();
};

namespace {

// The tab order of each dialog, as the user meets it with every row enabled.
QList<QWidget*> OrdreQuelvan(TFOPTquelvan& d) {
  return {d.Numero->Edit(), d.Iter->Edit(), d.Altitude->Edit(), d.BitBtn1, d.BitBtn2};
}

QList<QWidget*> OrdreVue(TFOPTvue& d) {
  return {d.Azimut->Edit(),     d.Elevation->Edit(), d.CKauto,   d.Grossissement, d.NiveauMer->Edit(),
          d.CKmer,              d.Reg->Edit(),       d.Lazimut->Edit(), d.Lelevation->Edit(), d.CKlauto,
          d.BitBtn1,            d.RBauto,            d.BitBtn2};
}

// Presses the key n times from the focus, noting where the focus goes.
QList<QWidget*> Parcours(int n, Qt::KeyboardModifiers mod) {
  QList<QWidget*> vus;
  for (int i = 0; i < n; ++i) {
    QTest::keyClick(Focus(), Qt::Key_Tab, mod);
    vus << Focus();
  }
  return vus;
}

}  // namespace

void TestDefautsDialogues::tabFaitLeTour_data() {
  QTest::addColumn<bool>("vue");
  QTest::addColumn<bool>("arriere");
  QTest::newRow("quelvan, Tab") << false << false;
  QTest::newRow("quelvan, Maj+Tab") << false << true;
  QTest::newRow("vue, Tab") << true << false;
  QTest::newRow("vue, Maj+Tab") << true << true;
}

// Twice round the whole order, forwards or backwards, from the first field.
void TestDefautsDialogues::tabFaitLeTour() {
  QFETCH(bool, vue);
  QFETCH(bool, arriere);
  std::unique_ptr<TDialogueModal> d;
  QList<QWidget*> ordre;
  if (vue) {
    auto* v = new TFOPTvue;
    v->CKauto->click();   // every row enabled, so every stop is reachable
    v->CKlauto->click();
    ordre = OrdreVue(*v);
    d.reset(v);
  } else {
    auto* q = new TFOPTquelvan;
    ordre = OrdreQuelvan(*q);
    d.reset(q);
  }
  QList<QWidget*> attendu;
  const qsizetype n = ordre.size();
  for (qsizetype i = 1; i <= 2 * n; ++i) attendu << ordre[arriere ? ((n - i % n) % n) : (i % n)];
  QList<QWidget*> vus;
  Pendant(*d, [&] {
    QCOMPARE(Focus(), ordre.first());
    vus = Parcours(static_cast<int>(2 * n), arriere ? Qt::ShiftModifier : Qt::NoModifier);
    d->reject();
  });
  QCOMPARE(vus, attendu);
}

void TestDefautsDialogues::raccourciDeCaseImmediat_data() {
  QTest::addColumn<QString>("nom");
  QTest::addColumn<int>("touche");
  QTest::newRow("A&utomatique") << "CKauto" << int(Qt::Key_U);
  QTest::newRow("&Mer") << "CKmer" << int(Qt::Key_M);
  QTest::newRow("Au&tomatique") << "CKlauto" << int(Qt::Key_T);
  QTest::newRow("&Points") << "RBpoints" << int(Qt::Key_P);
  QTest::newRow("Automati&que") << "RBauto" << int(Qt::Key_Q);
}

// The box or button has changed, and its handler has run, before the key
// press returns: no timer is left to act later.
void TestDefautsDialogues::raccourciDeCaseImmediat() {
  QFETCH(QString, nom);
  QFETCH(int, touche);
  TFOPTvue d;
  d.rbLignes->setChecked(true);  // so that Automati&que has something to change
  const std::map<QString, QAbstractButton*> boutons = {{"CKauto", d.CKauto},     {"CKmer", d.CKmer},
                                                       {"CKlauto", d.CKlauto},   {"RBpoints", d.RBpoints},
                                                       {"RBauto", d.RBauto}};
  QAbstractButton* bouton = boutons.at(nom);
  const bool avant = bouton->isChecked();
  Pendant(d, [&] {
    QTest::keyClick(Focus(), static_cast<Qt::Key>(touche), Qt::AltModifier);
    QCOMPARE(bouton->isChecked(), !avant);
    QCOMPARE(Focus(), bouton);
    if (bouton == d.CKmer) QCOMPARE(d.NiveauMer->isEnabled(), bouton->isChecked());
    if (bouton == d.CKauto) QCOMPARE(d.Grossissement->isEnabled(), !bouton->isChecked());
    // Nothing more happens later.
    QTest::qWait(250);
    QCOMPARE(bouton->isChecked(), !avant);
    d.reject();
  });
}

// Alt+M then Enter at once: the dialog closes with the new sea setting.
void TestDefautsDialogues::entreeApresRaccourciVoitLaCase() {
  TFOPTvue d;
  bool merALaFermeture = true;
  connect(&d, &QDialog::finished, this, [&] { merALaFermeture = d.CKmer->isChecked(); });
  const int resultat = Pendant(d, [&] {
    QTest::keyClick(Focus(), Qt::Key_M, Qt::AltModifier);
    QTest::keyClick(Focus(), Qt::Key_Return);
  });
  QCOMPARE(resultat, mrOk);
  QVERIFY(!merALaFermeture);
  QTest::qWait(250);
  QVERIFY(!d.CKmer->isChecked());
}

void TestDefautsDialogues::barreDeTitreSansReduire_data() {
  QTest::addColumn<bool>("vue");
  QTest::newRow("Quelvan") << false;
  QTest::newRow("Paramètres de la vue") << true;
}

// A title and a close box, nothing that could hide a modal dialog.
void TestDefautsDialogues::barreDeTitreSansReduire() {
  QFETCH(bool, vue);
  std::unique_ptr<QDialog> d(vue ? static_cast<QDialog*>(new TFOPTvue) : new TFOPTquelvan);
  const Qt::WindowFlags f = d->windowFlags();
  QVERIFY(f & Qt::CustomizeWindowHint);  // only the buttons asked for
  QVERIFY(f & Qt::WindowTitleHint);
  QVERIFY(f & Qt::WindowCloseButtonHint);
  QVERIFY(!(f & Qt::WindowMinimizeButtonHint));
  QVERIFY(!(f & Qt::WindowMaximizeButtonHint));
  QVERIFY(!(f & Qt::WindowContextHelpButtonHint));
  QCOMPARE(f & Qt::WindowType_Mask, Qt::Dialog);
  // Shown from a window, it is that window's dialog for the window manager.
  QWidget appelant;
  QVERIFY(Montrer(appelant));
  QWindow* parent = nullptr;
  Pendant(*static_cast<TDialogueModal*>(d.get()), [&] {
    parent = d->windowHandle()->transientParent();
    d->reject();
  });
  QCOMPARE(parent, appelant.windowHandle());
}

int ExecuterTestsDefautsDialogues(int argc, char** argv) {
  TestDefautsDialogues t;
  return QTest::qExec(&t, argc, argv);
}

#include "test_defauts_dialogues.moc"
