// SPDX-License-Identifier: MIT
// Faults a new user met in the window: opening a file during a drawing, a
// drop taken as a move, a window too small or off its screen, a minimised
// modal dialog, the zoom field on unticking its box, Qt's own dialogs in
// English, the program's command line.
#include <QDir>
#include <QLibraryInfo>
#include <QProcess>
#include <QScreen>
#include <QMenu>
#include <QSet>
#include <QTranslator>

#include "fichiers/messages.h"
#include "tests/ui/atelier.h"
#include "tests/ui/pilote_dialogue.h"
#include "ui/langue.h"

class TestDefautsFenetre : public QObject {
  Q_OBJECT
  Dossier dossier_;
  QString Chemin(const QString& nom) const { return dossier_.Chemin(nom); }

 private slots:
  void init() { QVERIFY(OuvrirEnFrancais()); }
  void cleanup() {
    FermerEnFrancais();
    ChoisirLangueMessages(LangueMessages::kFrancais);
  }

  // Opened from the messages of a running pass over a larger landscape:
  // that pass stops first, and the file's picture comes back whole.
  void ouvrirPendantUnDessin() {
    const QString fichier = Chemin("quelvan-3.png");
    QCOMPARE(Outil({"--numero", "3", "--iterations", "7", "--image", fichier}), 0);
    FOPTquelvan->Iter->SetValue(9);
    FOPTvue->RBtriangles->setChecked(true);
    Fprinc->Construction1->trigger();
    CompteurTrames trames([&](int n) {
      if (n == 1) EnAttente([&] { Fprinc->Ouvrir(fichier); });
    });
    Fprinc->Rafrachir1->trigger();
    QCOMPARE(FOPTquelvan->Numero->Value(), 3);
    QCOMPARE(FOPTquelvan->Iter->Value(), 7);
    QCOMPARE(Fprinc->IMG->Picture(), Lue(fichier));
    QVERIFY(!Fprinc->ParametresImage().vue.incomplet);
  }

  // A map drawn after a larger landscape counts its leftover cells in its
  // colour range; the file records that range, and both the tool and a
  // window just started redraw the saved pixels from it. So does a map
  // without leftovers, and one in perspective needs none.
  void carteRedessineeDepuisSonFichier_data() {
    QTest::addColumn<int>("avant");
    QTest::addColumn<bool>("carte");
    QTest::newRow("carte après 9 itérations") << 9 << true;
    QTest::newRow("carte seule") << 0 << true;
    QTest::newRow("perspective après 9 itérations") << 9 << false;
  }
  void carteRedessineeDepuisSonFichier() {
    QFETCH(int, avant);
    QFETCH(bool, carte);
    if (avant) {
      FOPTquelvan->Iter->SetValue(avant);
      Fprinc->Construction1->trigger();
    }
    FOPTquelvan->Iter->SetValue(7);
    Fprinc->Construction1->trigger();
    if (carte) Fprinc->ModeCarte1->trigger();
    const QString image = Chemin(QStringLiteral("carte-%1-%2.png").arg(avant).arg(carte));
    QVERIFY(AvecFichier([] { QTest::keyClick(Fprinc, Qt::Key_S, Qt::ControlModifier); }, image));
    QCOMPARE(Lue(image), Fprinc->IMG->Picture());
    QCOMPARE(TexteDe(image, kCleParametres).contains(QStringLiteral(" etendue-carte=")), carte);
    const QString outil = Chemin("outil.png");
    QCOMPARE(Outil({"--depuis", image, "--image", outil}), 0);
    QCOMPARE(Lue(outil), Lue(image));
    DetruireFenetres();
    QVERIFY(OuvrirFenetres());
    Fprinc->Ouvrir(image);
    QCOMPARE(Fprinc->IMG->Picture(), Lue(image));
  }

  // A file manager offering several actions is told "copied", whatever it
  // proposes; one that offers no copy keeps its file and the window nothing.
  void lacherUneCopie_data() {
    QTest::addColumn<int>("actions");
    QTest::addColumn<int>("touches");
    QTest::addColumn<bool>("pris");
    QTest::newRow("copie, déplacement, lien; Maj propose déplacer")
        << int(Qt::CopyAction | Qt::MoveAction | Qt::LinkAction) << int(Qt::ShiftModifier) << true;
    QTest::newRow("copie, lien; Alt propose un lien")
        << int(Qt::CopyAction | Qt::LinkAction) << int(Qt::AltModifier) << true;
    QTest::newRow("déplacement seul") << int(Qt::MoveAction) << int(Qt::NoModifier) << false;
    QTest::newRow("lien seul") << int(Qt::LinkAction) << int(Qt::NoModifier) << false;
  }
  void lacherUneCopie() {
    QFETCH(int, actions);
    QFETCH(int, touches);
    QFETCH(bool, pris);
    const QString fichier = Chemin("lache.png");
    QCOMPARE(Outil({"--numero", "5", "--image", fichier}), 0);
    QMimeData donnees;
    donnees.setUrls({QUrl::fromLocalFile(fichier)});
    const auto possibles = Qt::DropActions(actions);
    const auto mods = Qt::KeyboardModifiers(touches);
    QDragEnterEvent entree(QPoint(100, 100), possibles, &donnees, Qt::LeftButton, mods);
    QApplication::sendEvent(Fprinc, &entree);
    QCOMPARE(entree.isAccepted(), pris);
    QDragMoveEvent passage(QPoint(120, 100), possibles, &donnees, Qt::LeftButton, mods);
    QApplication::sendEvent(Fprinc, &passage);
    QCOMPARE(passage.isAccepted(), pris);
    QDropEvent lache(QPointF(120, 100), possibles, &donnees, Qt::LeftButton, mods);
    QApplication::sendEvent(Fprinc, &lache);
    QCOMPARE(lache.isAccepted(), pris);
    if (pris) {
      QCOMPARE(entree.dropAction(), Qt::CopyAction);
      QCOMPARE(passage.dropAction(), Qt::CopyAction);
      QCOMPARE(lache.dropAction(), Qt::CopyAction);
    }
    QCOMPARE(FOPTquelvan->Numero->Value(), pris ? 5 : 1);
  }

  // The picture keeps a usable size; a smaller picture opened from a file
  // still comes back at its own size.
  void tailleMinimale() {
    Fprinc->resize(40, 30);
    QCoreApplication::processEvents();
    QVERIFY2(Fprinc->IMG->width() >= 240 && Fprinc->IMG->height() >= 180,
             qPrintable(QStringLiteral("%1 x %2").arg(Fprinc->IMG->width()).arg(Fprinc->IMG->height())));
    const QString petite = Chemin("petite.png");
    QCOMPARE(Outil({"--taille", "100x80", "--image", petite}), 0);
    Fprinc->Ouvrir(petite);
    QCOMPARE(Fprinc->IMG->size(), QSize(100, 80));
    QCOMPARE(Fprinc->IMG->Picture(), Lue(petite));
  }

  // A window placed (or sized) beyond its screen's free area is brought
  // within it when it first shows.
  void fenetreDansLEcran_data() {
    QTest::addColumn<QRect>("place");
    QTest::newRow("trop à droite et trop bas") << QRect(QPoint(700, 500), QSize());
    QTest::newRow("plus grande que l'écran") << QRect(-50, -40, 3000, 2000);
  }
  void fenetreDansLEcran() {
    QFETCH(QRect, place);
    TFprinc f;
    f.move(place.topLeft());
    if (place.isValid()) f.resize(place.size());
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    const QRect dispo = f.screen()->availableGeometry();
    QVERIFY2(dispo.contains(f.frameGeometry()),
             qPrintable(QStringLiteral("%1,%2 %3x%4")
                            .arg(f.frameGeometry().x()).arg(f.frameGeometry().y())
                            .arg(f.frameGeometry().width()).arg(f.frameGeometry().height())));
  }

  // A modal dialog minimised by the window manager comes back at once.
  void dialogueMinimiseRevient() {
    bool revenu = false;
    pilote::Pendant(*FOPTvue, [&] {
      FOPTvue->setWindowState(Qt::WindowMinimized);
      QTest::qWait(50);
      revenu = FOPTvue->isVisible() && !(FOPTvue->windowState() & Qt::WindowMinimized);
      FOPTvue->reject();
    });
    QVERIFY(revenu);
  }

  // Unticking the automatic zoom writes the zoom in use: the picture stays.
  // The field shows its whole text, from its beginning.
  void zoomDecoche() {
    FOPTvue->CKmer->click();  // without the sea, whose colours change at each pass
    Fprinc->Construction1->trigger();
    const QImage avant = Fprinc->IMG->Picture();
    FOPTvue->CKauto->click();
    QCOMPARE(FOPTvue->Grossissement->text(), QStringLiteral("2,8125"));
    Fprinc->Rafrachir1->trigger();
    QCOMPARE(Fprinc->IMG->Picture(), avant);
    for (const char* texte : {"2,44140625", "0,009765625", "1234567,5"}) {
      FOPTvue->Grossissement->setText(QString::fromLatin1(texte));
      const QLineEdit* g = FOPTvue->Grossissement;
      QVERIFY2(QFontMetrics(g->font()).horizontalAdvance(g->text()) + 6 <= g->width(), texte);
      QCOMPARE(g->cursorPosition(), 0);
    }
  }

  // Qt's own texts (the file dialog's, the buttons') follow the language:
  // French under a French locale, and the source texts under C; the
  // window's texts are French but under an English locale.
  void traductionsDeQt_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<bool>("francais");
    QTest::addColumn<bool>("anglais");
    QTest::newRow("fr_FR") << QLocale(QLocale::French, QLocale::France) << true << false;
    QTest::newRow("fr_CA") << QLocale(QLocale::French, QLocale::Canada) << true << false;
    QTest::newRow("C") << QLocale::c() << false << false;
    QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << false << true;
    QTest::newRow("de_DE: none of ours, French") << QLocale(QLocale::German, QLocale::Germany) << true << false;
  }
  void traductionsDeQt() {
    QFETCH(QLocale, locale);
    QFETCH(bool, francais);
    QFETCH(bool, anglais);
    QCOMPARE(ChargerTraductions(locale), anglais ? QLocale::English : QLocale::French);
    const QString regarder = QCoreApplication::translate("QFileDialog", "Look in:");
    const QString annuler = QCoreApplication::translate("QPlatformTheme", "Cancel");
    const QString titre = Traduit("Paramètres de la vue");
    for (QTranslator* t : qApp->findChildren<QTranslator*>()) {
      QCoreApplication::removeTranslator(t);
      delete t;
    }
    QCOMPARE(regarder != QLatin1String("Look in:"), francais);
    QCOMPARE(titre, anglais ? QStringLiteral("View settings") : QStringLiteral("Paramètres de la vue"));
    QCOMPARE(annuler, francais ? QStringLiteral("Annuler") : QStringLiteral("Cancel"));
  }

  // In English every menu and each dialog still gives each letter to one
  // item only.
  void accelerateursEnAnglais() {
    DetruireFenetres();
    QCOMPARE(ChargerTraductions(QLocale(QLocale::English, QLocale::UnitedKingdom)), QLocale::English);
    QVERIFY(OuvrirFenetres());
    QStringList textes;
    const auto unique = [&](const QStringList& liste) {
      QSet<QChar> lettres;
      for (const QString& t : liste) {
        const qsizetype i = t.indexOf(u'&');
        if (i < 0 || i + 1 >= t.size()) continue;
        QVERIFY2(!lettres.contains(t.at(i + 1).toLower()), qPrintable(t + " in " + liste.join(", ")));
        lettres << t.at(i + 1).toLower();
      }
    };
    QStringList barre;
    for (QMenu* m : {Fprinc->Quelvan1, Fprinc->Vue1, Fprinc->Aide1}) {
      barre << m->title();
      QStringList items;
      for (QAction* a : m->actions()) items << a->text();
      unique(items);
    }
    unique(barre);
    for (QWidget* d : {static_cast<QWidget*>(FOPTquelvan), static_cast<QWidget*>(FOPTvue)}) {
      QStringList libelles;
      for (QLabel* l : d->findChildren<QLabel*>()) libelles << l->text();
      for (QAbstractButton* b : d->findChildren<QAbstractButton*>()) libelles << b->text();
      unique(libelles);
    }
    QCOMPARE(FOPTvue->windowTitle(), QStringLiteral("View settings"));
    QCOMPARE(Fprinc->Vue1->title(), QStringLiteral("&View"));
    for (QTranslator* t : qApp->findChildren<QTranslator*>()) {
      QCoreApplication::removeTranslator(t);
      delete t;
    }
  }

  // The files library's reasons in the error boxes follow the window's
  // language: French under French and C, English under English.
  void boiteDErreurDansLaLangue_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("texte");
    QTest::newRow("fr_FR") << QLocale(QLocale::French, QLocale::France)
                           << "impossible de lire %1 : fichier ou dossier absent";
    QTest::newRow("C") << QLocale::c() << "impossible de lire %1 : fichier ou dossier absent";
    QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << "cannot read %1: no such file or folder";
  }
  void boiteDErreurDansLaLangue() {
    QFETCH(QLocale, locale);
    QFETCH(QString, texte);
    ChargerTraductions(locale);
    const QString absent = QDir::temp().filePath(QStringLiteral("quelvan-absent-%1.png").arg(QCoreApplication::applicationPid()));
    const QString vu = BoiteErreur([&] { Fprinc->Ouvrir(absent); });
    for (QTranslator* t : qApp->findChildren<QTranslator*>()) {
      QCoreApplication::removeTranslator(t);
      delete t;
    }
    QCOMPARE(vu, texte.arg(absent));
  }

  // --help and --version print and end without a window; an unknown option
  // is an error on standard error, with status 2, and no window either.
  void ligneDeCommande_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("etat");
    QTest::addColumn<QString>("sortie");
    QTest::addColumn<QString>("erreur");
    QTest::addColumn<bool>("affichage");  // false: no display variable at all
    QTest::newRow("--help") << QStringList{"--help"} << 0 << "Usage : quelvan [FICHIER.png]" << "" << true;
    QTest::newRow("-h") << QStringList{"-h"} << 0 << "Usage : quelvan [FICHIER.png]" << "" << true;
    QTest::newRow("--version") << QStringList{"--version"} << 0 << "quelvan " QUELVAN_VERSION "\n" << "" << true;
    QTest::newRow("inconnue") << QStringList{"--vue"} << 2 << ""
                              << "quelvan : option inconnue « --vue » (--help pour l'aide)\n" << true;
    QTest::newRow("inconnue courte") << QStringList{"-x", "a.png"} << 2 << "" << "« -x »" << true;
    // Without any display: answered before Qt looks for one.
    QTest::newRow("--help sans affichage") << QStringList{"--help"} << 0 << "Usage : quelvan [FICHIER.png]" << ""
                                           << false;
    QTest::newRow("--version sans affichage") << QStringList{"--version"} << 0 << "quelvan " QUELVAN_VERSION "\n"
                                              << "" << false;
    QTest::newRow("inconnue sans affichage") << QStringList{"a.png", "--bogus"} << 2 << ""
                                             << "quelvan : option inconnue « --bogus » (--help pour l'aide)\n" << false;
    // Qt's own options and their values are passed over, not judged.
    QTest::newRow("après les options de Qt") << QStringList{"-platform", "xcb", "--style=Fusion", "-reverse", "--bogus"}
                                             << 2 << "" << "« --bogus »" << false;
    QTest::newRow("valeur d'une option de Qt") << QStringList{"-display", "--help", "-q"} << 2 << "" << "« -q »" << false;
  }
  void ligneDeCommande() {
    QFETCH(QStringList, arguments);
    QFETCH(int, etat);
    QFETCH(QString, sortie);
    QFETCH(QString, erreur);
    QFETCH(bool, affichage);
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (affichage) {
      env.insert("QT_QPA_PLATFORM", "offscreen");
    } else {
      for (const char* v : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE"}) env.remove(v);
    }
    env.insert("LANG", "fr_FR.UTF-8");
    env.remove("LANGUAGE");
    env.remove("LC_ALL");
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(QUELVAN), arguments);
    QVERIFY(p.waitForFinished(10000));  // a window would stay open
    QCOMPARE(p.exitCode(), etat);
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    const QString err = QString::fromUtf8(p.readAllStandardError());
    QVERIFY2(sortie.isEmpty() ? out.isEmpty() : out.startsWith(sortie), qPrintable(out));
    QVERIFY2(erreur.isEmpty() ? err.isEmpty() : err.contains(erreur), qPrintable(err));
  }
};

int ExecuterTestsDefautsFenetre(int argc, char** argv) {
  TestDefautsFenetre t;
  return QTest::qExec(&t, argc, argv);
}

#include "test_defauts_fenetre.moc"
