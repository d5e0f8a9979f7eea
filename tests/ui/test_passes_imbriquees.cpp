// SPDX-License-Identifier: MIT
// What runs from a pass's message processing: an interruption, a nested
// command with a pass of its own, a modal dialog, a request to quit.
#include <QCheckBox>
#include <QRadioButton>
#include <QTest>

#include "render/canvas/bitmap.h"
#include "tests/ui/fenetres.h"

namespace {

enum class Dessin { Triangles, Points, Lignes, Carte };

// Sets the drawing mode through the controls; the map mode's item runs a pass.
void ChoisirDessin(Dessin d) {
  switch (d) {
    case Dessin::Triangles: FOPTvue->RBtriangles->setChecked(true); break;
    case Dessin::Points: FOPTvue->RBpoints->setChecked(true); break;
    case Dessin::Lignes: FOPTvue->rbLignes->setChecked(true); break;
    case Dessin::Carte: Fprinc->ModeCarte1->trigger(); break;
  }
}

int TramesDUnePasse() {
  CompteurTrames trames;
  Fprinc->Rafrachir1->trigger();
  return trames.N();
}

}  // namespace

Q_DECLARE_METATYPE(Dessin)

class TestPassesImbriquees : public QObject {
  Q_OBJECT

 private slots:
  void init() { QVERIFY(OuvrirFenetres()); }
  void cleanup() { DetruireFenetres(); }

  // Del pressed during a pass stops it right after the strip on show; the
  // draft lines ignore it.
  void interruptionParDel_data() {
    QTest::addColumn<Dessin>("dessin");
    QTest::addColumn<int>("bande");
    QTest::newRow("triangles, bande 1") << Dessin::Triangles << 1;
    QTest::newRow("triangles, bande 5") << Dessin::Triangles << 5;
    QTest::newRow("points, bande 3") << Dessin::Points << 3;
    QTest::newRow("carte, bande 2") << Dessin::Carte << 2;
    QTest::newRow("lignes, bande 2") << Dessin::Lignes << 2;
  }
  void interruptionParDel() {
    QFETCH(Dessin, dessin);
    QFETCH(int, bande);
    Fprinc->Construction1->trigger();
    ChoisirDessin(dessin);
    const int complete = TramesDUnePasse();
    QVERIFY(complete > bande);
    CompteurTrames trames([bande](int n) {
      if (n == bande) EnAttente([] { QTest::keyClick(Fprinc, Qt::Key_Delete); });
    });
    Fprinc->Rafrachir1->trigger();
    QCOMPARE(trames.N(), dessin == Dessin::Lignes ? complete : bande);
    QVERIFY(Interrompu);  // left set until the next pass starts
    QCOMPARE(TBitmap::Alive(), 0);
  }

  // A command chosen during a pass runs its own whole pass, with a frame of
  // its own, and the suspended pass then goes on to its own end.
  void commandeImbriquee_data() {
    QTest::addColumn<int>("iterExterieur");
    QTest::addColumn<int>("iterInterieur");
    QTest::addColumn<QString>("commande");
    QTest::newRow("rafraichir") << 7 << 7 << "rafraichir";
    QTest::newRow("carte") << 7 << 7 << "carte";
    QTest::newRow("construction plus grande") << 5 << 9 << "construction";
    QTest::newRow("construction plus petite") << 9 << 1 << "construction";
    QTest::newRow("construction au clavier") << 7 << 3 << "clavier";
  }
  void commandeImbriquee() {
    QFETCH(int, iterExterieur);
    QFETCH(int, iterInterieur);
    QFETCH(QString, commande);
    FOPTquelvan->Iter->SetValue(iterExterieur);
    Fprinc->Construction1->trigger();
    const int complete = TramesDUnePasse();

    int avantInterieure = -1;
    int apresInterieure = -1;
    int vivantsDansInterieure = 0;
    CompteurTrames trames([&](int n) {
      if (avantInterieure >= 0 && apresInterieure < 0) vivantsDansInterieure = std::max(vivantsDansInterieure, TBitmap::Alive());
      if (n != 2) return;
      EnAttente([&] {
        avantInterieure = trames.N();
        if (commande == "rafraichir") {
          Fprinc->Rafrachir1->trigger();
        } else if (commande == "carte") {
          Fprinc->ModeCarte1->trigger();
        } else if (commande == "clavier") {
          FOPTquelvan->Iter->SetValue(iterInterieur);
          QTest::keyClick(Fprinc, Qt::Key_Q, Qt::AltModifier);
          QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_C);
        } else {
          FOPTquelvan->Iter->SetValue(iterInterieur);
          Fprinc->Construction1->trigger();
        }
        apresInterieure = trames.N();
      });
    });
    Fprinc->Rafrachir1->trigger();

    QCOMPARE(avantInterieure, 2);
    QVERIFY(apresInterieure > avantInterieure);
    QCOMPARE(vivantsDansInterieure, 2);  // the outer frame and the inner one
    QCOMPARE(trames.N() - (apresInterieure - avantInterieure), complete);
    QCOMPARE(Taille, static_cast<int16_t>(1 << iterInterieur));
    QCOMPARE(TBitmap::Alive(), 0);
    QVERIFY(!Interrompu);
  }

  // Del during the inner pass stops it, and the outer one at its next test.
  void interruptionDeLaPasseInterieure() {
    Fprinc->Construction1->trigger();
    int apresInterieure = -1;
    bool dansInterieure = false;
    CompteurTrames trames([&](int n) {
      if (dansInterieure) {
        dansInterieure = false;
        EnAttente([] { QTest::keyClick(Fprinc, Qt::Key_Delete); });
      }
      if (n != 2) return;
      EnAttente([&] {
        dansInterieure = true;
        Fprinc->Rafrachir1->trigger();
        apresInterieure = trames.N();
      });
    });
    Fprinc->Rafrachir1->trigger();
    QCOMPARE(apresInterieure, 3);  // the inner pass showed one strip
    QCOMPARE(trames.N(), 3);       // and the outer one no more
    QVERIFY(Interrompu);
  }

  // A dialog opened during a pass holds it until it closes.
  void dialogueSuspendLaPasse() {
    Fprinc->Construction1->trigger();
    const int complete = TramesDUnePasse();
    int pendantDialogue = -1;
    int ouverture = -1;
    CompteurTrames trames([](int n) {
      if (n == 2) EnAttente([] { QTest::keyClick(Fprinc, Qt::Key_M, Qt::ControlModifier); });
    });
    QWidget* vu = PendantModal([] { Fprinc->Rafrachir1->trigger(); }, [&](QWidget* d) {
      ouverture = trames.N();
      QTest::qWait(50);
      pendantDialogue = trames.N();
      FOPTvue->BitBtn2->click();
      Q_UNUSED(d);
    });
    QCOMPARE(vu, static_cast<QWidget*>(FOPTvue));
    QCOMPARE(ouverture, 2);
    QCOMPARE(pendantDialogue, 2);
    QCOMPARE(trames.N(), complete);
  }

  // "&Quitter" or the close box during a pass: the pass runs to its end (or
  // to an interruption), then the main loop ends.
  void quitterPendantUnePasse_data() {
    QTest::addColumn<QString>("facon");
    QTest::addColumn<bool>("interrompre");
    QTest::newRow("Ctrl+Q") << "Ctrl+Q" << false;
    QTest::newRow("menu") << "menu" << false;
    QTest::newRow("case de fermeture") << "fermeture" << false;
    QTest::newRow("Ctrl+Q puis Del") << "Ctrl+Q" << true;
  }
  void quitterPendantUnePasse() {
    QFETCH(QString, facon);
    QFETCH(bool, interrompre);
    Fprinc->Construction1->trigger();
    const int complete = TramesDUnePasse();
    int finDePasse = -1;
    bool visibleEnFin = false;
    CompteurTrames trames([&](int n) {
      if (n == 2) EnAttente([&] {
        if (facon == "Ctrl+Q")
          QTest::keyClick(Fprinc, Qt::Key_Q, Qt::ControlModifier);
        else if (facon == "menu")
          Fprinc->Quitter1->trigger();
        else
          Fprinc->close();
        if (interrompre) Fprinc->Interrompre1->trigger();
      });
    });
    QTimer::singleShot(0, qApp, [&] {
      Fprinc->Rafrachir1->trigger();
      finDePasse = trames.N();
      visibleEnFin = Fprinc->isVisible();  // Del stayed at hand meanwhile
    });
    QTimer garde;
    garde.setSingleShot(true);
    QObject::connect(&garde, &QTimer::timeout, [] { QCoreApplication::exit(3); });
    garde.start(20000);
    const int code = QCoreApplication::exec();
    QCOMPARE(code, 0);
    QCOMPARE(finDePasse, interrompre ? 2 : complete);
    QCOMPARE(trames.N(), finDePasse);
    QVERIFY(visibleEnFin);
    QCOMPARE(TBitmap::Alive(), 0);
  }
};

int ExecuterPassesImbriquees(int argc, char** argv) {
  TestPassesImbriquees t;
  return QTest::qExec(&t, argc, argv);
}

#include "test_passes_imbriquees.moc"
