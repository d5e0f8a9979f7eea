// SPDX-License-Identifier: MIT
// The landscape browser on the real widgets: thumbnails drawn one at a time,
// the keys and the mouse, and everything left as it was.
#include <QTest>
#include <QTimer>
#include "tests/ui/atelier.h"
#include "ui/feuilleter.h"
#include "ui/vignette.h"

namespace {

TFFeuilleter* Ouvert() { return qobject_cast<TFFeuilleter*>(QApplication::activeModalWidget()); }

// Counts the thumbnails a browser holds when it is shown: the moment it can
// first answer, whatever the machine's load does to the timers after it.
class PretsAuDebut : public QObject {
 public:
  PretsAuDebut() { qApp->installEventFilter(this); }
  ~PretsAuDebut() override { qApp->removeEventFilter(this); }
  int prets = -1;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    TFFeuilleter* f = qobject_cast<TFFeuilleter*>(o);
    if (f != nullptr && e->type() == QEvent::Show && prets < 0) {
      prets = 0;
      for (int32_t n = f->Debut(); n < f->Debut() + TFFeuilleter::kParPage; ++n) prets += !f->Image(n).isNull();
    }
    return false;
  }
};

}  // namespace

class TestFeuilleter : public QObject {
  Q_OBJECT
 private slots:
  void init() { QVERIFY(OuvrirFenetres()); }
  void cleanup() { DetruireFenetres(); }

  // Opens on the current number, selected; the thumbnails come one at a
  // time while the browser answers keys; Escape leaves everything as it was,
  // and the next refresh draws what it would have drawn without browsing.
  void parcourirSansRienChanger_data() {
    QTest::addColumn<int>("iterations");
    QTest::addColumn<bool>("construit");
    QTest::newRow("avant toute construction") << 7 << false;
    QTest::newRow("9 itérations") << 9 << true;
    QTest::newRow("plus petit que le paysage affiché") << 3 << true;
  }
  void parcourirSansRienChanger() {
    QFETCH(int, iterations);
    QFETCH(bool, construit);
    FOPTquelvan->Numero->SetValue(40);
    FOPTvue->NiveauMer->SetValue(10);
    if (construit) {
      FOPTquelvan->Iter->SetValue(9);
      Fprinc->Construction1->trigger();
      Fprinc->Rafrachir1->trigger();
      FOPTquelvan->Iter->SetValue(iterations);  // left with "Utiliser"
    }
    const Etat avant = Etat::Lu();
    PretsAuDebut aLOuverture;
    int32_t selection = 0, debut = 0, apresTouches = 0;
    QWidget* vu = PendantModal([] { Fprinc->Feuilleter1->trigger(); }, [&](QWidget* w) {
      TFFeuilleter* f = qobject_cast<TFFeuilleter*>(w);
      QVERIFY(f);
      QCOMPARE(f->Selection(), 40);
      QCOMPARE(f->Debut(), 40);
      QTest::keyClick(f, Qt::Key_Right);  // taken while thumbnails are still missing
      QTest::keyClick(f, Qt::Key_Down);
      apresTouches = f->Selection();
      QTRY_VERIFY(!f->Image(40 + TFFeuilleter::kParPage - 1).isNull());
      QTest::keyClick(f, Qt::Key_PageDown);
      QTest::keyClick(f, Qt::Key_PageUp);
      QTest::keyClick(f, Qt::Key_Left);
      QTest::keyClick(f, Qt::Key_Up);
      QTest::keyClick(f, Qt::Key_Up);
      selection = f->Selection();
      debut = f->Debut();
      QTest::keyClick(f, Qt::Key_Escape);
    });
    QVERIFY(vu != nullptr);
    QVERIFY2(aLOuverture.prets >= 0 && aLOuverture.prets < TFFeuilleter::kParPage,
             "every thumbnail drawn before the browser answered");
    QCOMPARE(apresTouches, 45);
    QCOMPARE(selection, 36);
    QCOMPARE(debut, 36);  // the page followed by a row
    QVERIFY(Etat::Lu() == avant);
    if (!construit) return;
    Fprinc->Rafrachir1->trigger();
    QCOMPARE(*Fprinc->ParametresImage().vue.graine, avant.graine);
    QCOMPARE(Fprinc->IMG->Picture(), Vignette(Fprinc->ParametresImage()));
  }

  // A thumbnail is the landscape of its number as built alone.
  void vignetteEstLeQuelvanDeSonNumero() {
    const Etat avant = Etat::Lu();
    TFFeuilleter f(7, 4, 200, OptionsVue{});
    while (f.CalculerSuivante()) {}
    f.reject();
    QVERIFY(Etat::Lu() == avant);
    const QImage vignette = f.Image(9);
    QCOMPARE(vignette.size(), QSize(kLargeurVignette, kHauteurVignette));
    QCOMPARE(vignette, Vignette(DescriptionVignette(9, 4, 200, OptionsVue{})));
    QVERIFY(vignette != f.Image(10));
  }

  // A thumbnail's long erosion answers between its steps: Escape closes the
  // browser at the next step, a page turned gives the thumbnail up (drawn
  // again when its page comes back); nothing half-eroded is shown, and
  // everything is as it was.
  void erosionLongueRepond_data() {
    QTest::addColumn<int>("touche");
    QTest::newRow("Échap") << int{Qt::Key_Escape};
    QTest::newRow("page suivante") << int{Qt::Key_PageDown};
  }
  void erosionLongueRepond() {
    QFETCH(int, touche);
    FOPTquelvan->Iter->SetValue(7);
    Fprinc->Construction1->trigger();
    const Etat avant = Etat::Lu();
    TFFeuilleter f(40, 7, 70, OptionsVue{}, Fprinc, {2000, 50, 24});
    f.show();
    QTimer::singleShot(0, &f, [&f, touche] { QTest::keyClick(&f, static_cast<Qt::Key>(touche)); });
    const bool suite = f.CalculerSuivante();
    QVERIFY(f.Image(40).isNull());
    if (touche == Qt::Key_Escape) {
      QVERIFY(!suite);
      QVERIFY(!f.isVisible());
      QCOMPARE(f.result(), int{QDialog::Rejected});
    } else {
      QVERIFY(suite);
      QVERIFY(f.isVisible());
      QCOMPARE(f.Debut(), 40 + TFFeuilleter::kParPage);
      f.reject();
    }
    QVERIFY(Etat::Lu() == avant);
  }

  // Enter or a double-click builds the selected number as "Reconstruire"
  // would, with the number written into the landscape dialog.
  void choisirConstruit_data() {
    QTest::addColumn<bool>("doubleClic");
    QTest::newRow("Entrée") << false;
    QTest::newRow("double-clic") << true;
  }
  void choisirConstruit() {
    QFETCH(bool, doubleClic);
    FOPTquelvan->Iter->SetValue(5);
    PendantModal([] { Fprinc->Feuilleter1->trigger(); }, [&](QWidget* w) {
      TFFeuilleter* f = qobject_cast<TFFeuilleter*>(w);
      QVERIFY(f);
      if (doubleClic) {
        QTest::mouseDClick(f, Qt::LeftButton, {}, f->Case(3).center());
      } else {
        QTest::keyClick(f, Qt::Key_Right);
        QTest::keyClick(f, Qt::Key_Right);
        QTest::keyClick(f, Qt::Key_Return);
      }
    });
    QCOMPARE(Ouvert(), nullptr);
    QCOMPARE(FOPTquelvan->Numero->Value(), 3);
    QVERIFY(Fprinc->VueActive());
    QCOMPARE(Fprinc->Construction().valeurs.numero, 3);
    QCOMPARE(NbIterations, int16_t{5});
    QCOMPARE(Fprinc->IMG->Picture(), Vignette(Fprinc->ParametresImage()));
  }
};

int ExecuterTestsFeuilleter(int argc, char** argv) {
  TestFeuilleter t;
  return QTest::qExec(&t, argc, argv);
}

#include "test_feuilleter.moc"
