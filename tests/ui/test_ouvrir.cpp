// SPDX-License-Identifier: MIT
// Opening our files in the window: a saved picture or heightmap restores
// every field and draws the saved pixels again; any other file changes
// nothing but one error box.
#include <sys/stat.h>

#include <cstdio>
#include <memory>

#include <QMenu>

#include "tests/ui/atelier.h"
#include "ui/memoire.h"
#include "ui/vignette.h"

namespace {

// Every value the two dialogs and the mode items hold, as the file records them.
struct Champs {
  QStringList valeurs;
  static Champs Lus() {
    Champs c;
    for (TSpinEdit* s : {FOPTquelvan->Numero, FOPTquelvan->Iter, FOPTquelvan->Altitude, FOPTvue->Azimut,
                         FOPTvue->Elevation, FOPTvue->NiveauMer, FOPTvue->Reg, FOPTvue->Lazimut, FOPTvue->Lelevation})
      c.valeurs << s->Text();
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{FOPTvue->CKauto, FOPTvue->CKmer, FOPTvue->RBauto,
                                                                      FOPTvue->RBtriangles, FOPTvue->RBpoints,
                                                                      FOPTvue->rbLignes})
      c.valeurs << QString::number(b->isChecked());
    c.valeurs << (FOPTvue->CKauto->isChecked() ? QString() : FOPTvue->Grossissement->text());
    c.valeurs << QString::number(Fprinc->ModeQuelvan1->isChecked());
    return c;
  }
};

// The dialogs left with values far from the defaults.
void Regler() {
  FOPTquelvan->Numero->SetValue(-321);
  FOPTquelvan->Iter->SetValue(6);
  FOPTquelvan->Altitude->SetValue(250);
  FOPTvue->Azimut->SetValue(-70);
  FOPTvue->Elevation->SetValue(55);
  FOPTvue->NiveauMer->SetValue(12);
  FOPTvue->CKauto->click();
  FOPTvue->Grossissement->setText(QStringLiteral("4,75"));
  FOPTvue->CKlauto->click();
  FOPTvue->Lazimut->SetValue(200);
  FOPTvue->Lelevation->SetValue(60);
  FOPTvue->RBtriangles->setChecked(true);
}

}  // namespace

class TestOuvrir : public QObject {
  Q_OBJECT
  Dossier dossier_;
  QString Chemin(const QString& nom) const { return dossier_.Chemin(nom); }

 private slots:
  void init() { QVERIFY(OuvrirEnFrancais()); }
  void cleanup() { FermerEnFrancais(); }

  // Saved after a sea pass that was not the first, opened in a window just
  // started, by the menu or by a drop: the same fields, the same pixels.
  void rouvrirUneImage_data() {
    QTest::addColumn<bool>("parLacher");
    QTest::newRow("Ouvrir…") << false;
    QTest::newRow("lâcher sur la fenêtre") << true;
  }
  void rouvrirUneImage() {
    QFETCH(bool, parLacher);
    Regler();
    Fprinc->Construction1->trigger();
    FOPTvue->Reg->SetValue(4);
    Fprinc->Rafrachir1->trigger();
    const QString image = Chemin(parLacher ? "lachee.png" : "ouverte.png");
    QVERIFY(AvecFichier([] { Fprinc->Enregistrerlimage1->trigger(); }, image));
    const Champs avant = Champs::Lus();
    QCOMPARE(Lue(image), Fprinc->IMG->Picture());

    DetruireFenetres();
    QVERIFY(OuvrirFenetres());
    if (parLacher)
      QVERIFY(Lacher(image));
    else
      QVERIFY(AvecFichier([] { QTest::keyClick(Fprinc, Qt::Key_O, Qt::ControlModifier); }, image));
    QVERIFY(Fprinc->VueActive());
    QCOMPARE(Champs::Lus().valeurs, avant.valeurs);
    QCOMPARE(Fprinc->IMG->Picture(), Lue(image));
  }

  // A heightmap records the landscape and the view; its pass starts from
  // the construction's own state, as the tool's pictures do by default.
  void rouvrirDesAltitudes() {
    Regler();
    Fprinc->Construction1->trigger();
    const QString altitudes = Chemin("altitudes.png");
    QVERIFY(AvecFichier([] { Fprinc->Exporterlesaltitudes1->trigger(); }, altitudes));
    const Champs avant = Champs::Lus();
    DetruireFenetres();
    QVERIFY(OuvrirFenetres());
    Fprinc->Ouvrir(altitudes);
    QCOMPARE(Champs::Lus().valeurs, avant.valeurs);
    const QString outil = Chemin("outil.png");
    QCOMPARE(Outil({"--depuis", altitudes, "--image", outil}), 0);
    QCOMPARE(Fprinc->IMG->Picture(), Lue(outil));
  }

  // A name that is not UTF-8 (\xFF\xFE.png) opens from the command line's
  // bytes and from a drop, whose address keeps them; a QString would not.
  // Fichiers récents keeps the bytes too: its item opens the file again in
  // the next run.
  void nomQuiNEstPasUtf8_data() {
    QTest::addColumn<bool>("parLacher");
    QTest::newRow("ligne de commande") << false;
    QTest::newRow("lâcher sur la fenêtre") << true;
  }
  void nomQuiNEstPasUtf8() {
    QFETCH(bool, parLacher);
    Regler();
    Fprinc->Construction1->trigger();
    const QString image = Chemin("image.png");
    QVERIFY(AvecFichier([] { Fprinc->Enregistrerlimage1->trigger(); }, image));
    const Champs avant = Champs::Lus();
    const QByteArray nom = QFile::encodeName(dossier_.dossier.path()) + "/\xFF\xFE.png";
    QCOMPARE(::rename(QFile::encodeName(image).constData(), nom.constData()), 0);
    // QTemporaryDir cannot name it to remove it.
    const std::unique_ptr<const char, void (*)(const char*)> retirer(nom.constData(),
                                                                   [](const char* n) { ::remove(n); });
    DetruireFenetres();
    QVERIFY(OuvrirFenetres());
    const Boites b = BoitesPendant([&] {
      if (parLacher)
        QVERIFY(Lacher(QUrl::fromEncoded("file://" + nom.toPercentEncoding("/"))));
      else
        Fprinc->Ouvrir(nom.toStdString());
    }, 30);
    QVERIFY2(b.nombre == 0, qPrintable(b.texte));
    QVERIFY(Fprinc->VueActive());
    QCOMPARE(Champs::Lus().valeurs, avant.valeurs);
    QCOMPARE(memoire::Recents().first(), nom);
    DetruireFenetres();
    QVERIFY(OuvrirFenetres(true));
    emit Fprinc->Recents1->aboutToShow();
    const Boites r = BoitesPendant([] { Fprinc->Recents1->actions().at(0)->trigger(); }, 30);
    QVERIFY2(r.nombre == 0, qPrintable(r.texte));
    QVERIFY(Fprinc->VueActive());
    QCOMPARE(Champs::Lus().valeurs, avant.valeurs);
  }

  // Each refused file: one error box naming it, and everything as it was.
  void fichierRefuse_data() {
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QByteArray>("contenu");
    QTest::addColumn<QString>("raison");
    QTest::newRow("absent") << "absent.png" << QByteArray() << "absent";
    QTest::newRow("pas un PNG") << "texte.png" << QByteArray("numero=1 iterations=7") << "PNG";
    QTest::newRow("PNG étranger") << "etranger.png" << QByteArray("etranger") << "quelvan-parametres";
    QTest::newRow("coupé") << "coupe.png" << QByteArray("coupe") << "";
    QTest::newRow("texte abîmé") << "abime.png" << QByteArray("abime") << "";
    QTest::newRow("paramètres mal formés") << "mal.png" << QByteArray("mal") << "refusé";
    // A million digits: quoted cut short, and the box shows at once.
    QTest::newRow("valeur géante") << "geante.png" << QByteArray("geante") << "9999…";
    // Read on the interface's thread, a FIFO without a writer (or behind a
    // writer that stalls) would freeze the window: refused at once.
    QTest::newRow("tube") << "tube.png" << QByteArray("tube") << "pas un fichier ordinaire";
  }
  void fichierRefuse() {
    QFETCH(QString, nom);
    QFETCH(QByteArray, contenu);
    QFETCH(QString, raison);
    const QString chemin = Chemin(nom);
    if (contenu == "etranger") {
      QImage(8, 8, QImage::Format_RGB32).save(chemin);
    } else if (contenu == "tube") {
      QCOMPARE(mkfifo(QFile::encodeName(chemin).constData(), 0600), 0);
    } else if (contenu == "mal" || contenu == "geante") {
      const uint32_t pixels[4] = {};
      const std::string texte = contenu == "mal" ? "numero=1 iterations=7"
                                                 : TexteParametres(TLigneCommande{}) + " graine=" + std::string(1000000, '9');
      EcrirePngCouleur(chemin.toStdString(), 2, 2, pixels, {{kCleParametres, texte}});
    } else if (contenu == "coupe" || contenu == "abime") {
      Fprinc->Construction1->trigger();
      const QString entier = Chemin("entier-" + nom);
      QVERIFY(AvecFichier([] { Fprinc->Enregistrerlimage1->trigger(); }, entier));
      QByteArray octets = Octets(entier);
      if (contenu == "coupe") octets.truncate(60);  // within the chunks before the pixels
      else octets.replace("iterations=7", "iterations=X");
      QFile f(chemin);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write(octets);
    } else if (!contenu.isEmpty()) {
      QFile f(chemin);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write(contenu);
    }
    Regler();
    const Etat avant = Etat::Lu();
    const Champs champs = Champs::Lus();
    const Boites b = BoitesPendant([&] { Fprinc->Ouvrir(chemin); }, 30);
    const int boites = b.nombre;
    const QString& texte = b.texte;
    QCOMPARE(boites, 1);
    QVERIFY2(texte.contains(chemin), qPrintable(texte));
    QVERIFY2(texte.contains(raison), qPrintable(texte));
    QVERIFY2(texte.size() < 600, qPrintable(texte.left(600)));
    QVERIFY(Etat::Lu() == avant);
    QCOMPARE(Champs::Lus().valeurs, champs.valeurs);
  }
};

int ExecuterTestsOuvrir(int argc, char** argv) {
  TestOuvrir t;
  return QTest::qExec(&t, argc, argv);
}

#include "test_ouvrir.moc"
