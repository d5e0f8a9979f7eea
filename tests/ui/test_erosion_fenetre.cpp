// SPDX-License-Identifier: MIT
// Erosion in the window: the landscape drawn, saved, redrawn by the tool and
// opened again eroded; Del stops it and leaves the landscape as built; the
// browser's thumbnails erode and leave the landscape in use as it was.
#include <QTimer>

#include "fichiers/hauteurs.h"
#include "terrain/construire.h"
#include "terrain/erosion_altitudes.h"
#include "tests/ui/atelier.h"
#include "ui/etat_garde.h"
#include "ui/opterosion.h"
#include "ui/vignette.h"

namespace {

std::vector<float> Hauteurs(const CarreHauteurs& c) {
  std::vector<float> h;
  for (int r = 0; r <= c.taille; ++r)
    for (int col = 0; col <= c.taille; ++col) h.push_back(c(r, col));
  return h;
}

// The landscape of the dialog's values as a construction alone builds it.
std::vector<float> Construit(const ValeursQuelvan& v) {
  const TEtatGarde garde(TailleDepuisIterations(static_cast<int16_t>(v.iter)));
  CommandeConstruction(v);
  return Hauteurs(CarreAltitudes());
}

}  // namespace

class TestErosionFenetre : public QObject {
  Q_OBJECT
  QTemporaryDir dossier_;
  QString Chemin(const QString& nom) const { return dossier_.filePath(nom); }

 private slots:
  void init() { QVERIFY(OuvrirFenetres()); }
  void cleanup() { DetruireFenetres(); }

  void erodeeDessineeEnregistreeEtRouverte() {
    FOPTquelvan->Numero->SetValue(3);
    FOPTquelvan->Iter->SetValue(6);
    FOPTerosion->SetValeurs({40, 300, 10});
    Fprinc->Construction1->trigger();
    QCOMPARE(Fprinc->Construction().erosion.pas, 40);
    QVERIFY(Hauteurs(CarreAltitudes()) != Construit({3, 6, 70}));
    QCOMPARE(Hauteurs(CarreConstruit()), Construit({3, 6, 70}));
    QVERIFY2(!Fprinc->windowTitle().contains(QStringLiteral("érosion")), qPrintable(Fprinc->windowTitle()));
    const QString image = Chemin("erodee.png"), outil = Chemin("outil.png");
    QVERIFY(AvecFichier([] { Fprinc->Enregistrerlimage1->trigger(); }, image));
    QVERIFY(TexteDe(image, kCleParametres).contains(QStringLiteral(" socle=auto erosion=40 pluie=300 talus=10 graine=")));
    QCOMPARE(Outil({"--depuis", image, "--image", outil}), 0);
    QCOMPARE(Lue(outil), Fprinc->IMG->Picture());
    QCOMPARE(TexteDe(outil, kCleEmpreinte), TexteDe(image, kCleEmpreinte));
    // A refined export starts from the landscape as built, as the tool's does.
    const QString affinees = Chemin("affinees.txt"), reference = Chemin("reference.txt");
    TDescription d = Fprinc->ParametresImage();
    d.affinage = 1;
    EcrireHauteurs(affinees.toStdString(), d);
    QCOMPARE(Outil({"--depuis", image, "--affinage", "1", "--hauteurs", reference}), 0);
    QCOMPARE(Octets(affinees), Octets(reference));

    const QImage vue = Fprinc->IMG->Picture();
    DetruireFenetres();
    QVERIFY(OuvrirFenetres());
    Fprinc->Ouvrir(image);
    QCOMPARE(FOPTerosion->Valeurs().pas, 40);
    QCOMPARE(FOPTerosion->Valeurs().pluie, 300);
    QCOMPARE(FOPTerosion->Valeurs().talus, 10);
    QCOMPARE(Fprinc->IMG->Picture(), vue);
  }

  // Del while the largest landscape erodes: the steps were on show in the
  // title, the landscape drawn is the one built, and its files say so.
  void delArreteLErosion() {
    FOPTquelvan->Numero->SetValue(8);
    FOPTquelvan->Iter->SetValue(9);
    FOPTerosion->SetValeurs({2000, 50, 24});
    QString titre;
    QTimer::singleShot(200, Fprinc, [&] {
      titre = Fprinc->windowTitle();
      QTest::keyClick(Fprinc, Qt::Key_Delete);
    });
    Fprinc->Construction1->trigger();
    QVERIFY2(titre.startsWith(QStringLiteral("Quelvan 3D — érosion ")), qPrintable(titre));
    QVERIFY2(!titre.endsWith(QStringLiteral("2000/2000")), qPrintable(titre));
    QVERIFY2(!Fprinc->windowTitle().contains(QStringLiteral("érosion")), qPrintable(Fprinc->windowTitle()));
    QCOMPARE(Fprinc->Construction().erosion.pas, 0);
    QCOMPARE(Hauteurs(CarreAltitudes()), Construit({8, 9, 70}));
    QVERIFY(Fprinc->ImageDecrite());
    QCOMPARE(Fprinc->ParametresImage().erosion.pas, 0);
    QCOMPARE(FOPTerosion->Valeurs().pas, 2000);  // the field keeps what was asked
  }

  void vignettesErodees() {
    FOPTerosion->SetValeurs({30, 200, 12});
    Fprinc->Construction1->trigger();
    const std::vector<float> enUsage = Hauteurs(CarreAltitudes()), construit = Hauteurs(CarreConstruit());
    const QImage erodee = Vignette(DescriptionVignette(9, 5, 200, OptionsVue{}, {30, 200, 12}));
    QVERIFY(erodee != Vignette(DescriptionVignette(9, 5, 200, OptionsVue{})));
    QCOMPARE(Hauteurs(CarreAltitudes()), enUsage);
    QCOMPARE(Hauteurs(CarreConstruit()), construit);
  }
};

int ExecuterTestsErosionFenetre(int argc, char** argv) {
  TestErosionFenetre t;
  return QTest::qExec(&t, argc, argv);
}

#include "test_erosion_fenetre.moc"
