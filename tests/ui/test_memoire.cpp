// SPDX-License-Identifier: MIT
// What the window remembers and undoes: its size and place between runs,
// the recent files, the file dialogs' folders and the export's format and
// size, undo and redo of the view, and the title that says what is on show.
#include "tests/ui/atelier.h"
#include <QComboBox>
#include <QMenu>
#include <QSettings>

#include "ui/memoire.h"

class TestMemoire : public QObject {
  Q_OBJECT
  Dossier dossier_;
  QString Chemin(const QString& nom) const { return dossier_.Chemin(nom); }

 private slots:
  void init() { QVERIFY(OuvrirEnFrancais()); }
  void cleanup() { FermerEnFrancais(); }

  // A window started again comes back at the size and place it was left at.
  void tailleEtPlaceGardees() {
    Fprinc->resize(700, 520);
    Fprinc->move(40, 30);
    QCoreApplication::processEvents();
    const QRect avant = Fprinc->geometry();
    DetruireFenetres();
    QVERIFY(OuvrirFenetres(true));
    QCOMPARE(Fprinc->geometry(), avant);
    DetruireFenetres();
    QVERIFY(OuvrirFenetres());  // forgotten: the designed size again
    QCOMPARE(Fprinc->IMG->size(), QSize(591, 441));
  }

  // The last file saved heads Fichiers récents, in the next run too, and
  // its item opens it; a name appears once however often it is saved.
  void fichiersRecents() {
    QVERIFY(!Fprinc->Recents1->menuAction()->isEnabled());
    Fprinc->Construction1->trigger();
    const QString a = Chemin("a.png"), b = Chemin("b&c.png");
    QVERIFY(AvecFichier([] { Fprinc->Enregistrerlimage1->trigger(); }, a));
    QVERIFY(AvecFichier([] { Fprinc->Enregistrerlimage1->trigger(); }, b));
    QFile::remove(a);
    QVERIFY(AvecFichier([] { Fprinc->Enregistrerlimage1->trigger(); }, a));
    DetruireFenetres();
    QVERIFY(OuvrirFenetres(true));
    QVERIFY(Fprinc->Recents1->menuAction()->isEnabled());
    QCOMPARE(memoire::Recents(), (QList<QByteArray>{QFile::encodeName(a), QFile::encodeName(b)}));
    QList<QAction*> items = Fprinc->Recents1->actions();
    QCOMPARE(items.at(0)->text(), QStringLiteral("&1 a.png"));
    QCOMPARE(items.at(1)->text(), QStringLiteral("&2 b&&c.png"));
    items.at(1)->trigger();
    QCOMPARE(Fprinc->IMG->Picture(), Lue(b));
    QCOMPARE(memoire::Recents().first(), QFile::encodeName(b));  // opened: the most recent now
    // A list kept as texts, by the version before, reads as their names.
    QSettings(QStringLiteral("Quelvan"), QStringLiteral("quelvan")).setValue("recents", QStringList{a, a, b, {}});
    QCOMPARE(memoire::Recents(), (QList<QByteArray>{QFile::encodeName(a), QFile::encodeName(b)}));
  }

  // Each file dialog opens where it was last left; the export keeps its
  // format and grid size, and proposes a name unlike the picture's.
  void dialoguesSeSouviennent() {
    Fprinc->Construction1->trigger();
    QDir(dossier_.dossier.path()).mkdir("images");
    QDir(dossier_.dossier.path()).mkdir("altitudes");
    QVERIFY(AvecFichier([] { Fprinc->Enregistrerlimage1->trigger(); }, Chemin("images/i.png")));
    QString dossierVu, nomPropose, filtreVu;
    int tailleVue = -1;
    const auto regarder = [&](QWidget* w) {
      auto* d = qobject_cast<QFileDialog*>(w);
      QVERIFY(d);
      dossierVu = d->directory().absolutePath();
      nomPropose = d->findChild<QLineEdit*>()->text();
      filtreVu = d->selectedNameFilter();
      if (auto* c = d->findChild<QComboBox*>(QStringLiteral("choix"))) tailleVue = c->currentIndex();
      d->reject();
    };
    PendantModal([] { Fprinc->Enregistrerlimage1->trigger(); }, regarder);
    QCOMPARE(dossierVu, Chemin("images"));
    QCOMPARE(nomPropose, QStringLiteral("quelvan-1.png"));
    PendantModal([] { Fprinc->Exporterlesaltitudes1->trigger(); }, regarder);
    QCOMPARE(nomPropose, QStringLiteral("quelvan-1-altitudes.png"));
    PendantModal([] { Fprinc->Exporterlesaltitudes1->trigger(); }, [&](QWidget* w) {
      auto* d = qobject_cast<QFileDialog*>(w);
      d->selectNameFilter(QStringLiteral("Maillage STL (*.stl)"));
      d->findChild<QComboBox*>(QStringLiteral("choix"))->setCurrentIndex(2);
      d->selectFile(Chemin("altitudes/s"));
      static_cast<QDialog*>(d)->accept();
    });
    QVERIFY(QFileInfo::exists(Chemin("altitudes/s.stl")));
    DetruireFenetres();
    QVERIFY(OuvrirFenetres(true));
    // Another dialog left in another folder: each keeps its own.
    QVERIFY(AvecFichier([] { Fprinc->Ouvrir1->trigger(); }, Chemin("images/i.png")));
    PendantModal([] { Fprinc->Exporterlesaltitudes1->trigger(); }, regarder);
    QCOMPARE(dossierVu, Chemin("altitudes"));
    QCOMPARE(filtreVu, QStringLiteral("Maillage STL (*.stl)"));
    QCOMPARE(tailleVue, 2);
    QCOMPARE(nomPropose, QStringLiteral("quelvan-1-altitudes.stl"));
  }

  // Ctrl+Z after a drag, a wheel notch, a typed view or an opened file
  // brings the earlier picture back pixel for pixel (sea included);
  // Ctrl+Shift+Z the later one. An opened file of another landscape
  // undoes to the landscape built again.
  void annulerEtRetablir_data() {
    QTest::addColumn<QString>("geste");
    QTest::newRow("glisser") << "glisser";
    QTest::newRow("molette") << "molette";
    QTest::newRow("vue tapée") << "vue";
    QTest::newRow("fichier ouvert") << "fichier";
    QTest::newRow("mode carte") << "carte";
  }
  void annulerEtRetablir() {
    QFETCH(QString, geste);
    Fprinc->Construction1->trigger();
    Fprinc->Rafrachir1->trigger();  // the sea drawn further on than the construction leaves it
    QVERIFY(!Fprinc->Annuler1->isEnabled());
    const QImage avant = Fprinc->IMG->Picture();
    const QString titreAvant = Fprinc->windowTitle();
    const QString fichier = Chemin("autre.png");
    if (geste == "glisser") {
      Glisser(QPoint(300, 200), QPoint(340, 215));
    } else if (geste == "molette") {
      Molette(120);
    } else if (geste == "vue") {
      PendantModal([] { Fprinc->Pointdevue1->trigger(); }, [](QWidget*) {
        FOPTvue->Azimut->SetValue(75);
        FOPTvue->BitBtn1->click();
      });
      QVERIFY(RendreActive(Fprinc));  // the keys below go to the window again
    } else if (geste == "fichier") {
      QCOMPARE(Outil({"--numero", "4", "--iterations", "6", "--azimut", "100", "--image", fichier}), 0);
      Fprinc->Ouvrir(fichier);
      QCOMPARE(Fprinc->IMG->Picture(), Lue(fichier));
    } else {
      Fprinc->ModeCarte1->trigger();
    }
    const QImage apres = Fprinc->IMG->Picture();
    QVERIFY(apres != avant);
    QVERIFY(Fprinc->Annuler1->isEnabled());
    QTest::keyClick(Fprinc, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Fprinc->IMG->Picture(), avant);
    QCOMPARE(Fprinc->windowTitle(), titreAvant);
    QCOMPARE(FOPTquelvan->Numero->Value(), 1);
    QVERIFY(!Fprinc->Annuler1->isEnabled());
    QVERIFY(Fprinc->Retablir1->isEnabled());
    QTest::keyClick(Fprinc, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(Fprinc->IMG->Picture(), apres);
    QVERIFY(!Fprinc->Retablir1->isEnabled());
  }

  // The title says what the picture on show is, and that Del cut it short.
  void titre() {
    QCOMPARE(Fprinc->windowTitle(), QStringLiteral("Quelvan 3D"));
    Fprinc->Construction1->trigger();
    QCOMPARE(Fprinc->windowTitle(),
             QStringLiteral("Quelvan 3D — n° 1 · 7 itérations · altitude 70 · grossissement 2,8125 · triangles"));
    FOPTquelvan->Iter->SetValue(9);
    Fprinc->Construction1->trigger();
    CompteurTrames trames([](int n) {
      if (n == 1) EnAttente([] { QTest::keyClick(Fprinc, Qt::Key_Delete); });
    });
    Fprinc->ModeCarte1->trigger();
    QVERIFY2(Fprinc->windowTitle().endsWith(QStringLiteral(" · carte · interrompu")), qPrintable(Fprinc->windowTitle()));
  }
};

int ExecuterTestsMemoire(int argc, char** argv) {
  TestMemoire t;
  return QTest::qExec(&t, argc, argv);
}

#include "test_memoire.moc"
