// SPDX-License-Identifier: MIT
// The window as a workshop: saving the picture, exporting the heights,
// turning and zooming the view with the mouse, all through the real widgets.
#include <QComboBox>
#include <QLocale>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QWheelEvent>
#include <sys/resource.h>
#include <functional>
#include <vector>

#include "fichiers/apng.h"
#include "fichiers/empreinte.h"
#include "render/exact/str_to_float.h"
#include "terrain/alea.h"
#include "terrain/parametres.h"
#include "tests/ui/atelier.h"
#include "ui/etat_garde.h"
#include "ui/vignette.h"

namespace {

// How an export is made to fail.
enum Echec { DossierRetire, DossierALaPlace, TailleLimite };

// Answers the file dialog of commande: the filter, the text of the list
// named liste (if any), the name; then accepts.
void Repondre(const std::function<void()>& commande, const QString& filtre, const char* liste, const QString& texte,
              const QString& chemin) {
  PendantModal(commande, [&](QWidget* w) {
    auto* d = qobject_cast<QFileDialog*>(w);
    QVERIFY(d);
    if (!filtre.isEmpty()) d->selectNameFilter(filtre);
    if (liste) {
      auto* boite = d->findChild<QComboBox*>(QString::fromLatin1(liste));
      QVERIFY(boite);
      if (boite->isEditable())
        boite->setEditText(texte);
      else
        boite->setCurrentIndex(boite->findText(texte, Qt::MatchStartsWith));
    }
    d->selectFile(chemin);
    static_cast<QDialog*>(d)->accept();
  });
}

// The chunks of a PNG file but its texts (which name the program that wrote it).
std::vector<ChunkPng> SansTextes(const QString& chemin) {
  const QByteArray o = Octets(chemin);
  std::vector<ChunkPng> chunks = ChunksPng(std::vector<uint8_t>(o.begin(), o.end()));
  std::erase_if(chunks, [](const ChunkPng& c) { return c.type == "tEXt"; });
  return chunks;
}

bool MemesChunks(const std::vector<ChunkPng>& a, const std::vector<ChunkPng>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].type != b[i].type || a[i].donnees != b[i].donnees) return false;
  return true;
}

// The picture that the parameters of the picture on show give, drawn aside.
QImage Redessinee() { return Vignette(Fprinc->ParametresImage()); }

// A few ways of leaving the dialogs before saving, each of which the saved
// parameters must carry in a form that the tool redraws exactly.
struct Reglage {
  const char* nom;
  std::function<void()> avant;
};

const std::vector<Reglage>& Reglages() {
  static const std::vector<Reglage> r = {
      {"mer, deuxième passe", [] { FOPTvue->NiveauMer->SetValue(15); }},
      {"carte", [] { Fprinc->ModeCarte1->setChecked(true); }},
      {"zoom tapé, virgule française",
       [] {
         QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
         FOPTvue->CKauto->click();
         FOPTvue->Grossissement->setText(QStringLiteral("3,3"));
       }},
      {"itérations changées sans reconstruire", [] { FOPTquelvan->Iter->SetValue(5); }},
      {"9 itérations, choix automatique", [] { FOPTvue->NiveauMer->SetValue(-30); }},
      {"lumière manuelle, lignes",
       [] {
         FOPTvue->CKlauto->click();
         FOPTvue->Lazimut->SetValue(-300);
         FOPTvue->rbLignes->setChecked(true);
       }},
  };
  return r;
}

}  // namespace

class TestAtelier : public QObject {
  Q_OBJECT
  QTemporaryDir dossier_;
  QString Chemin(const QString& nom) const { return dossier_.filePath(nom); }

 private slots:
  void init() { QVERIFY(OuvrirFenetres()); }
  void cleanup() {
    DetruireFenetres();
    QLocale::setDefault(QLocale::c());
  }

  void rienAvantLaPremiereConstruction() {
    QVERIFY(!Fprinc->Exporterlesaltitudes1->isEnabled());
    QVERIFY(!Fprinc->Enregistrerlimage1->isEnabled());
    QVERIFY(!AvecFichier([] { QTest::keyClick(Fprinc, Qt::Key_S, Qt::ControlModifier); }, Chemin("a.png")));
    QVERIFY(!AvecFichier([] { QTest::keyClick(Fprinc, Qt::Key_E, Qt::ControlModifier); }, Chemin("a.png")));
    Glisser({100, 100}, {150, 150});
    Molette(120);
    QCOMPARE(FOPTvue->Azimut->Value(), 30);
    QVERIFY(FOPTvue->CKauto->isChecked());
    QVERIFY(Fprinc->IMG->Picture().isNull());
    Fprinc->Construction1->trigger();
    QVERIFY(Fprinc->Exporterlesaltitudes1->isEnabled());
    QVERIFY(Fprinc->Enregistrerlimage1->isEnabled());
  }

  // Ctrl+S after a pass that is not the first (the sea's colours then come
  // from where the earlier passes left the random source): the file holds
  // the pixels on screen, and the tool redraws them from its parameters.
  void enregistrerPuisRedessiner_data() {
    QTest::addColumn<int>("i");
    for (size_t i = 0; i < Reglages().size(); ++i) QTest::newRow(Reglages()[i].nom) << static_cast<int>(i);
  }
  void enregistrerPuisRedessiner() {
    QFETCH(int, i);
    if (QByteArray(Reglages()[i].nom).startsWith("9")) FOPTquelvan->Iter->SetValue(9);
    Fprinc->Construction1->trigger();
    Reglages()[i].avant();
    Fprinc->Rafrachir1->trigger();
    const uint32_t graineAuDebut = *Fprinc->ParametresImage().vue.graine;
    QVERIFY(graineAuDebut != Fprinc->Construction().graineApres);  // not the first pass
    const QString image = Chemin(QStringLiteral("image%1.png").arg(i));
    QVERIFY(AvecFichier([] { QTest::keyClick(Fprinc, Qt::Key_S, Qt::ControlModifier); }, image));
    QCOMPARE(Lue(image), Fprinc->IMG->Picture());

    TLigneCommande l;
    QVERIFY(ParametresDe(image, l));
    QCOMPARE(l.vue.graine, std::optional<uint32_t>(graineAuDebut));
    QVERIFY(!l.vue.incomplet);
    QCOMPARE(l.quelvan.numero, 1);
    QCOMPARE(TexteDe(image, kCleEmpreinte), QString::fromStdString(TexteEmpreinte(Fprinc->Construction().empreinte)));
    const QString autre = Chemin(QStringLiteral("autre%1.png").arg(i));
    QCOMPARE(Outil({"--depuis", image, "--image", autre}), 0);
    QCOMPARE(Lue(autre), Lue(image));
  }

  // An interrupted pass is saved as shown, and marked; redrawn, it is whole.
  void enregistrerUnePasseInterrompue() {
    FOPTquelvan->Iter->SetValue(8);
    Fprinc->Construction1->trigger();
    const QImage entiere = Fprinc->IMG->Picture();
    {
      CompteurTrames compteur([](int n) {
        if (n == 3) Fprinc->Interrompre1->trigger();
      });
      FOPTvue->NiveauMer->SetValue(-1000);  // no sea: the whole pass draws the same picture
      Fprinc->Rafrachir1->trigger();
      QCOMPARE(compteur.N(), 3);
    }
    const QString image = Chemin("partielle.png");
    QVERIFY(AvecFichier([] { Fprinc->Enregistrerlimage1->trigger(); }, image));
    QCOMPARE(Lue(image), Fprinc->IMG->Picture());
    TLigneCommande l;
    QVERIFY(ParametresDe(image, l));
    QVERIFY(l.vue.incomplet);
    const QString autre = Chemin("entiere.png");
    QCOMPARE(Outil({"--depuis", image, "--image", autre}), 0);
    QVERIFY(Lue(autre) != Lue(image));
    QCOMPARE(Lue(autre), Redessinee());
  }

  // Every height format, byte for byte what the tool writes from the same
  // values; the landscape's own values, not what the dialog holds since.
  void exporterChaqueFormat_data() {
    QTest::addColumn<QString>("fin");
    for (const char* f : {".png", ".pgm", ".r16", ".txt", ".obj", ".stl"}) QTest::newRow(f) << QString(f);
  }
  void exporterChaqueFormat() {
    QFETCH(QString, fin);
    FOPTquelvan->Numero->SetValue(77);
    FOPTquelvan->Iter->SetValue(4);
    Fprinc->Construction1->trigger();
    FOPTquelvan->Numero->SetValue(5);  // left with "Utiliser": not the landscape on show
    FOPTvue->Azimut->SetValue(-20);
    const QString reference = Chemin("reference" + fin.mid(1) + ".png");
    QVERIFY(AvecFichier([] { QTest::keyClick(Fprinc, Qt::Key_E, Qt::ControlModifier); }, reference));
    TLigneCommande l;
    QVERIFY(ParametresDe(reference, l));
    QCOMPARE(l.quelvan.numero, 77);
    QCOMPARE(l.quelvan.iter, 4);
    QCOMPARE(l.vue.azimut, -20);
    const QString fenetre = Chemin("fenetre" + fin);
    QVERIFY(AvecFichier([] { Fprinc->Exporterlesaltitudes1->trigger(); }, fenetre));
    const QString outil = Chemin("outil" + fin);
    QCOMPARE(Outil({"--depuis", reference, "--hauteurs", outil}), 0);
    QVERIFY(!Octets(fenetre).isEmpty());
    QCOMPARE(Octets(fenetre), Octets(outil));
  }

  // The export offers the landscape's side and its refinements; a refined
  // file is what the tool writes for the same values with --affinage, after
  // passes and a thumbnail's construction as much as before them.
  void exporterAffine_data() {
    QTest::addColumn<int>("affinage");
    for (int k = 1; k <= 3; ++k) QTest::newRow(qPrintable(QString::number(k))) << k;
  }
  void exporterAffine() {
    QFETCH(int, affinage);
    int precedent = 0;  // the size chosen last time is offered first
    const auto exporter = [&](const QString& fichier) {
      QStringList tailles;
      PendantModal([] { Fprinc->Exporterlesaltitudes1->trigger(); }, [&](QWidget* w) {
        auto* d = qobject_cast<QFileDialog*>(w);
        QVERIFY(d);
        auto* liste = d->findChild<QComboBox*>(QStringLiteral("choix"));
        QVERIFY(liste);
        QCOMPARE(liste->currentIndex(), precedent);  // at first the landscape itself
        for (int i = 0; i < liste->count(); ++i) tailles << liste->itemText(i);
        liste->setCurrentIndex(affinage);
        precedent = affinage;
        d->selectFile(fichier);
        static_cast<QDialog*>(d)->accept();
      });
      return tailles;
    };
    FOPTquelvan->Iter->SetValue(9);
    Fprinc->Construction1->trigger();
    PendantModal([] { Fprinc->Exporterlesaltitudes1->trigger(); }, [&](QWidget* w) {
      auto* liste = w->findChild<QComboBox*>(QStringLiteral("choix"));
      QVERIFY(liste);
      QStringList tailles;
      for (int i = 0; i < liste->count(); ++i) tailles << liste->itemText(i);
      QCOMPARE(tailles, (QStringList{"513 × 513", "1025 × 1025", "2049 × 2049", "4097 × 4097"}));
      static_cast<QDialog*>(w)->reject();
    });

    FOPTquelvan->Numero->SetValue(9);
    FOPTquelvan->Iter->SetValue(3);
    Fprinc->Construction1->trigger();
    const QString avant = Chemin(QStringLiteral("avant%1.png").arg(affinage));
    QCOMPARE(exporter(avant), (QStringList{"9 × 9", "17 × 17", "33 × 33", "65 × 65"}));
    QCOMPARE(Lue(avant).width(), (8 << affinage) + 1);
    QVERIFY(TexteDe(avant, kCleParametres).contains(QStringLiteral(" affinage=%1 ").arg(affinage)));
    const QString outil = Chemin(QStringLiteral("outil%1.png").arg(affinage));
    QCOMPARE(Outil({"--depuis", avant, "--hauteurs", outil}), 0);
    QCOMPARE(Octets(avant), Octets(outil));

    Fprinc->Rafrachir1->trigger();  // its sea colours drawn from the random source
    {
      const TEtatGarde garde(16);  // as a thumbnail does
      CommandeConstruction({4, 4, 300});
    }
    const QString apres = Chemin(QStringLiteral("apres%1.png").arg(affinage));
    exporter(apres);
    QCOMPARE(Octets(apres), Octets(avant));
  }

  // The texture maps and the meshes at a typed height scale, byte for byte
  // what the tool writes for the same values; a scale out of bounds gets an
  // error box and writes nothing. After a larger landscape, whose cells the
  // colour scale still counts, the colour map records the range it took:
  // the tool redraws it from the file itself.
  void exporterCartesEtEchelle_data() {
    QTest::addColumn<QString>("filtre");
    QTest::addColumn<QString>("echelle");
    QTest::addColumn<QString>("fin");
    QTest::addColumn<QString>("option");
    QTest::addColumn<bool>("apresPlusGrand");
    const QString couleurs = QStringLiteral("Couleurs de la carte PNG (*.png)");
    QTest::newRow("couleurs") << couleurs << "0.1" << ".png" << "--couleurs" << false;
    QTest::newRow("couleurs après un plus grand") << couleurs << "0.1" << ".png" << "--couleurs" << true;
    QTest::newRow("normales, 2,5") << "Normales PNG (*.png)" << "2,5" << ".png" << "--normales" << false;
    QTest::newRow("masques") << "Masques PNG (*.png)" << "1" << ".png" << "--masques" << false;
    QTest::newRow("obj, 2,5") << "" << "2,5" << ".obj" << "--hauteurs" << false;
    QTest::newRow("stl, défaut") << "" << "0.1" << ".stl" << "--hauteurs" << false;
  }
  void exporterCartesEtEchelle() {
    QFETCH(QString, filtre);
    QFETCH(QString, echelle);
    QFETCH(QString, fin);
    QFETCH(QString, option);
    QFETCH(bool, apresPlusGrand);
    FOPTquelvan->Numero->SetValue(31);
    if (apresPlusGrand) {
      FOPTquelvan->Iter->SetValue(8);
      Fprinc->Construction1->trigger();
    }
    FOPTquelvan->Iter->SetValue(5);
    Fprinc->Construction1->trigger();
    FOPTvue->NiveauMer->SetValue(12);
    Fprinc->Rafrachir1->trigger();
    const uint32_t graine = Graine;
    // Names of each row's own: the dialog would ask before replacing a file.
    const QString cas = "cartes" + QString::fromUtf8(QTest::currentDataTag()).replace(QRegularExpression("[^a-z]"), "");
    const QString reference = Chemin("reference" + cas + ".png");
    QVERIFY(AvecFichier([] { QTest::keyClick(Fprinc, Qt::Key_E, Qt::ControlModifier); }, reference));
    const QString fenetre = Chemin("fenetre" + cas + fin);
    Repondre([] { Fprinc->Exporterlesaltitudes1->trigger(); }, filtre, "echelle", echelle, fenetre);
    QCOMPARE(Graine, graine);  // the colour map's sea pass is put back
    const QString outil = Chemin("outil" + cas + fin);
    QCOMPARE(Outil({"--depuis", apresPlusGrand ? fenetre : reference, "--echelle-hauteur",
                    QString(echelle).replace(',', '.'), option, outil}),
             0);
    QVERIFY(!Octets(fenetre).isEmpty());
    QCOMPARE(Octets(fenetre), Octets(outil));

    const QString refuse = Chemin("refuse" + cas + fin);
    const QString texte =
        BoiteErreur([&] { Repondre([] { Fprinc->Exporterlesaltitudes1->trigger(); }, filtre, "echelle", "0", refuse); });
    QVERIFY2(texte.startsWith(QStringLiteral("Hauteur des maillages « 0 »")), qPrintable(texte));
    QVERIFY(!QFileInfo::exists(refuse));
  }

  // A turntable from the save dialog: the frames the tool draws from the
  // saved file with --tour, the first the picture on show; every shared
  // state as it was, so that the next picture saved is still the screen.
  void enregistrerUnTour() {
    FOPTquelvan->Iter->SetValue(5);
    Fprinc->Construction1->trigger();
    FOPTvue->Azimut->SetValue(340);
    Fprinc->Rafrachir1->trigger();
    const uint32_t graine = Graine;
    const QString tour = Chemin("tour.png");
    Repondre([] { Fprinc->Enregistrerlimage1->trigger(); }, "", "tour", "12", tour);
    QCOMPARE(Graine, graine);
    QCOMPARE(Lue(tour), Fprinc->IMG->Picture());  // a reader without animation shows the first frame
    const QString outil = Chemin("outil.png");
    QCOMPARE(Outil({"--depuis", tour, "--tour", "12", "--image", outil}), 0);
    const std::vector<ChunkPng> chunks = SansTextes(tour);
    QCOMPARE(std::count_if(chunks.begin(), chunks.end(), [](const ChunkPng& c) { return c.type == "fcTL"; }), 12);
    QVERIFY(MemesChunks(chunks, SansTextes(outil)));
    const QString image = Chemin("image.png");
    QVERIFY(AvecFichier([] { Fprinc->Enregistrerlimage1->trigger(); }, image));
    QCOMPARE(Lue(image), Fprinc->IMG->Picture());
    QCOMPARE(Outil({"--depuis", image, "--image", outil}), 0);
    QCOMPARE(Lue(outil), Lue(image));
  }

  // A name without ending takes the ending of the filter chosen.
  void exporterSelonLeFiltre() {
    Fprinc->Construction1->trigger();
    PendantModal([] { Fprinc->Exporterlesaltitudes1->trigger(); }, [&](QWidget* w) {
      auto* d = qobject_cast<QFileDialog*>(w);
      QVERIFY(d);
      d->selectNameFilter(QStringLiteral("Maillage STL (*.stl)"));
      d->selectFile(Chemin("sans_fin"));
      static_cast<QDialog*>(d)->accept();  // the file dialog's own checks run
    });
    QVERIFY(QFile::exists(Chemin("sans_fin.stl")));
  }

  // A write that fails shows one error box naming the file and loses
  // nothing. The file dialog refuses a missing folder or a folder as the
  // target, so each is made so once the dialog has accepted the name: the
  // folder taken away, or a folder (with what it holds) put at the name.
  void exporterEchoue_data() {
    QTest::addColumn<int>("echec");
    QTest::addColumn<QString>("raison");
    QTest::newRow("dossier retiré") << int{Echec::DossierRetire} << QString();
    QTest::newRow("un dossier à la place du fichier") << int{Echec::DossierALaPlace} << QString();
    // Beyond `ulimit -f` the system sends SIGXFSZ, which would end the
    // program and lose its landscape: the write must fail instead.
    QTest::newRow("au-delà de ulimit -f") << int{Echec::TailleLimite} << QStringLiteral("fichier trop grand");
  }
  void exporterEchoue() {
    QFETCH(int, echec);
    QFETCH(QString, raison);
    Fprinc->Construction1->trigger();
    QDir racine(dossier_.path());
    QVERIFY(racine.mkpath("sous"));
    const QString cible = Chemin("sous/h.pgm");
    rlimit avant{};
    QVERIFY(getrlimit(RLIMIT_FSIZE, &avant) == 0);
    const QString texte = BoiteErreur([&] {
      PendantModal([] { Fprinc->Exporterlesaltitudes1->trigger(); }, [&](QWidget* w) {
        auto* d = qobject_cast<QFileDialog*>(w);
        QVERIFY(d);
        d->selectFile(cible);
        static_cast<QDialog*>(d)->accept();
        if (echec == Echec::DossierRetire) {
          QVERIFY(QDir(Chemin("sous")).removeRecursively());
        } else if (echec == Echec::DossierALaPlace) {
          QVERIFY(racine.mkpath("sous/h.pgm/garde"));
        } else {
          const rlimit petite{4096, avant.rlim_max};  // the heights take 33 KB
          QVERIFY(setrlimit(RLIMIT_FSIZE, &petite) == 0);
        }
      });
    });
    QVERIFY(setrlimit(RLIMIT_FSIZE, &avant) == 0);
    QVERIFY2(texte.startsWith(QStringLiteral("impossible d'écrire ") + cible), qPrintable(texte));
    QVERIFY2(texte.endsWith(raison), qPrintable(texte));
    if (echec == Echec::DossierRetire) {
      QVERIFY(!QFileInfo::exists(Chemin("sous")));
    } else {
      const QStringList restes = echec == Echec::DossierALaPlace ? QStringList{"h.pgm"} : QStringList{};
      if (echec == Echec::DossierALaPlace) QVERIFY(QFileInfo(Chemin("sous/h.pgm/garde")).isDir());
      QCOMPARE(QDir(Chemin("sous")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
               restes);  // no temporary file left
    }
    QVERIFY(QDir(Chemin("sous")).removeRecursively() || echec == Echec::DossierRetire);
  }

  // A left drag turns the view by a degree a pixel, within the fields'
  // bounds; the automatic light follows; the pass draws the new angles.
  void glisserTourneLaVue_data() {
    QTest::addColumn<QPoint>("deplacement");
    QTest::addColumn<int>("azimut");
    QTest::addColumn<int>("elevation");
    QTest::newRow("droite et bas") << QPoint(30, 20) << 60 << 50;
    QTest::newRow("gauche et haut") << QPoint(-45, -12) << -15 << 18;
    QTest::newRow("azimut borné") << QPoint(-1000, 0) << -360 << 30;
    QTest::newRow("élévation bornée en haut") << QPoint(0, 500) << 30 << 90;
    QTest::newRow("élévation bornée en bas") << QPoint(5, -500) << 35 << 0;
  }
  void glisserTourneLaVue() {
    QFETCH(QPoint, deplacement);
    QFETCH(int, azimut);
    QFETCH(int, elevation);
    FOPTquelvan->Iter->SetValue(5);
    Fprinc->Construction1->trigger();
    Glisser({250, 200}, QPoint(250, 200) + deplacement);
    QCOMPARE(FOPTvue->Azimut->Value(), azimut);
    QCOMPARE(FOPTvue->Elevation->Value(), elevation);
    QCOMPARE(FOPTvue->Lazimut->Value(), azimut != 30 ? azimut : 0);  // follows changes of the azimuth only
    QCOMPARE(Fprinc->ParametresImage().vue.azimut, azimut);
    QCOMPARE(Fprinc->ParametresImage().vue.elevation, elevation);
    QVERIFY(!Fprinc->ParametresImage().vue.incomplet);
    QCOMPARE(Fprinc->IMG->Picture(), Redessinee());
  }

  // A click without motion draws nothing; the right button still opens the
  // view dialog, which shows the angles the drag wrote.
  void clicSansMouvementEtBoutonDroit() {
    Fprinc->Construction1->trigger();
    CompteurTrames compteur;
    Souris(QEvent::MouseButtonPress, {100, 100}, Qt::LeftButton, Qt::LeftButton);
    Souris(QEvent::MouseButtonRelease, {100, 100}, Qt::LeftButton, Qt::NoButton);
    QCOMPARE(compteur.N(), 0);
    QCOMPARE(FOPTvue->Azimut->Value(), 30);
    Glisser({100, 100}, {110, 100});
    QVERIFY(compteur.N() > 0);
    int vu = 0;
    QWidget* dialogue = PendantModal([] { QTest::mouseClick(Fprinc->IMG, Qt::RightButton); }, [&](QWidget* w) {
      vu = FOPTvue->Azimut->Value();
      w->close();
    });
    QCOMPARE(dialogue, static_cast<QWidget*>(FOPTvue));
    QCOMPARE(vu, 40);
  }

  // Moves during a pass never nest passes: the running one stops, and one
  // pass draws the last angles. Once a pass of the new angles has shown a
  // frame, no frame of the old angles shows again.
  void glisserPendantUnePasse() {
    FOPTquelvan->Iter->SetValue(9);
    FOPTvue->RBtriangles->setChecked(true);
    Fprinc->Construction1->trigger();
    std::vector<int> azimuts;
    {
      CompteurTrames compteur([&](int n) {
        azimuts.push_back(Fprinc->ParametresImage().vue.azimut);
        if (n == 2)
          EnAttente([&] {
            Souris(QEvent::MouseButtonPress, {200, 200}, Qt::LeftButton, Qt::LeftButton);
            for (int x : {210, 220, 245}) Souris(QEvent::MouseMove, {x, 200}, Qt::NoButton, Qt::LeftButton);
            Souris(QEvent::MouseButtonRelease, {245, 200}, Qt::LeftButton, Qt::NoButton);
          });
      });
      Fprinc->Rafrachir1->trigger();
    }
    QCOMPARE(FOPTvue->Azimut->Value(), 75);
    QVERIFY(azimuts.size() > 3);
    QCOMPARE(azimuts.front(), 30);
    QCOMPARE(azimuts.back(), 75);
    const auto premiere = std::find(azimuts.begin(), azimuts.end(), 75);
    for (auto a = premiere; a != azimuts.end(); ++a) QCOMPARE(*a, 75);
    for (auto a = azimuts.begin(); a != premiere; ++a) QCOMPARE(*a, 30);  // no pass of 40 or 50
    QVERIFY(!Fprinc->ParametresImage().vue.incomplet);
    QCOMPARE(Fprinc->IMG->Picture(), Redessinee());
  }

  // The wheel multiplies the zoom in use by a fixed factor per notch and
  // writes it so that the user's locale reads back that very value.
  void moletteZoome_data() {
    QTest::addColumn<bool>("francais");
    QTest::addColumn<int>("huitiemes");
    QTest::addColumn<float>("zoom");
    const float z = 2.8125f;
    const float f = 1.25f;
    for (const bool fr : {false, true}) {
      const QByteArray l = fr ? "fr " : "C ";
      QTest::newRow(l + "un cran") << fr << 120 << z * f;
      QTest::newRow(l + "trois crans") << fr << 360 << z * f * f * f;
      QTest::newRow(l + "deux crans arrière") << fr << -240 << z / f / f;
      QTest::newRow(l + "demi-crans") << fr << 60 << z * f;  // sent twice
    }
  }
  void moletteZoome() {
    QFETCH(bool, francais);
    QFETCH(int, huitiemes);
    QFETCH(float, zoom);
    if (francais) QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    const char separateur = Fprinc->SeparateurDecimal();
    QCOMPARE(separateur, francais ? ',' : '.');
    Fprinc->Construction1->trigger();
    Molette(huitiemes);
    if (std::abs(huitiemes) < 120) Molette(huitiemes);
    QVERIFY(!FOPTvue->CKauto->isChecked());
    QVERIFY(FOPTvue->Grossissement->isEnabled());
    const std::string texte = FOPTvue->Grossissement->text().toStdString();
    QCOMPARE(StrToFloat(texte, separateur), zoom);
    QVERIFY2(texte.find(francais ? '.' : ',') == std::string::npos, texte.c_str());
    QCOMPARE(StrToFloat(Fprinc->ParametresImage().vue.grossissement, '.'), zoom);
    QCOMPARE(Fprinc->IMG->Picture(), Redessinee());
  }
};

int ExecuterTestsFeuilleter(int argc, char** argv);
int ExecuterTestsOuvrir(int argc, char** argv);
int ExecuterTestsDefautsFenetre(int argc, char** argv);
int ExecuterTestsMemoire(int argc, char** argv);
int ExecuterTestsErosionFenetre(int argc, char** argv);

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  TestAtelier atelier;
  const int a = QTest::qExec(&atelier, argc, argv);
  const int b = ExecuterTestsFeuilleter(argc, argv);
  const int c = ExecuterTestsOuvrir(argc, argv);
  const int d = ExecuterTestsDefautsFenetre(argc, argv);
  const int e = ExecuterTestsMemoire(argc, argv);
  const int f = ExecuterTestsErosionFenetre(argc, argv);
  for (const int r : {a, b, c, d, e, f})
    if (r != 0) return r;
  return 0;
}

#include "test_atelier.moc"
