// SPDX-License-Identifier: MIT
// The main window: start-up state, menu, commands, picture, error box.
#include <QActionGroup>
#include <QScreen>
#include <QSet>
#include <algorithm>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QRadioButton>
#include <QStatusBar>
#include <QTest>
#include <fstream>
#include <string>
#include <vector>

#include "cli/ligne.h"
#include "fichiers/hote_image.h"
#include "fichiers/source_description.h"
#include "render/canvas/bitmap.h"
#include "terrain/parametres.h"
#include "tests/sanitiseur.h"
#include "tests/ui/fenetres.h"

namespace {

// The picture a headless tool's pass left, as the screen shows colours.
QImage EnImage(HoteImage& hote) {
  QImage image(hote.LargeurImage(), hote.HauteurImage(), QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const TColor c = hote.Pixels()[static_cast<size_t>(y) * static_cast<size_t>(image.width()) + static_cast<size_t>(x)];
      image.setPixel(x, y, qRgb(static_cast<int>(c % 256), static_cast<int>(c / 256 % 256), static_cast<int>(c / 65536 % 256)));
    }
  return image;
}

// Puts the command line's values into the dialogs and the mode items, the way
// a user would leave them.
void ReglerDialogues(const TLigneCommande& l) {
  FOPTquelvan->Numero->SetValue(l.quelvan.numero);
  FOPTquelvan->Iter->SetValue(l.quelvan.iter);
  FOPTquelvan->Altitude->SetValue(l.quelvan.altitude);
  if (FOPTvue->CKlauto->isChecked()) FOPTvue->CKlauto->click();  // the light no longer follows
  FOPTvue->Azimut->SetValue(l.vue.azimut);
  FOPTvue->Elevation->SetValue(l.vue.elevation);
  FOPTvue->Lazimut->SetValue(l.vue.lazimut);
  FOPTvue->Lelevation->SetValue(l.vue.lelevation);
  FOPTvue->NiveauMer->SetValue(l.vue.niveauMer);
  if (FOPTvue->CKmer->isChecked() != l.vue.mer) FOPTvue->CKmer->click();
  if (FOPTvue->CKauto->isChecked() != l.vue.zoomAutomatique) FOPTvue->CKauto->click();
  // The command line writes the zoom with a point, the dialog in the locale.
  FOPTvue->Grossissement->setText(
      QString::fromStdString(l.vue.grossissement).replace(QLatin1Char('.'), QLatin1Char(Fprinc->SeparateurDecimal())));
  QRadioButton* dessins[] = {FOPTvue->RBauto, FOPTvue->RBtriangles, FOPTvue->RBpoints, FOPTvue->rbLignes};
  dessins[static_cast<int>(l.vue.dessin)]->setChecked(true);
  (l.vue.modeQuelvan ? Fprinc->ModeQuelvan1 : Fprinc->ModeCarte1)->setChecked(true);
}

bool ToutNoir(const QImage& image) {
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if ((image.pixel(x, y) & 0xffffffu) != 0) return false;
  return true;
}

// Where two pictures first differ, for a readable failure.
QString PremiereDifference(const QImage& a, const QImage& b) {
  if (a.size() != b.size())
    return QStringLiteral("sizes %1x%2 and %3x%4").arg(a.width()).arg(a.height()).arg(b.width()).arg(b.height());
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y))
        return QStringLiteral("(%1, %2): %3 and %4").arg(x).arg(y).arg(a.pixel(x, y), 8, 16).arg(b.pixel(x, y), 8, 16);
  return {};
}

void FermerAvec(QWidget* dialogue, QPushButton* bouton) {
  QVERIFY(dialogue != nullptr);
  bouton->click();
}

}  // namespace

class TestFenetre : public QObject {
  Q_OBJECT

 private slots:
  void init() { QVERIFY(OuvrirFenetres()); }
  void cleanup() { DetruireFenetres(); }

  void demarrageNoirEtVueInerte() {
    QCOMPARE(Fprinc->windowTitle(), QStringLiteral("Quelvan 3D"));
    // The designed place, moved left or up only as far as the screen needs
    // (the headless screen is 800 x 600).
    const QRect dispo = Fprinc->screen()->availableGeometry();
    QCOMPARE(Fprinc->pos(), QPoint(std::min(243, dispo.right() + 1 - Fprinc->frameGeometry().width()),
                                   std::min(117, dispo.bottom() + 1 - Fprinc->frameGeometry().height())));
    QCOMPARE(Fprinc->Panel1->size(), QSize(595, 445));
    QCOMPARE(Fprinc->IMG->size(), QSize(591, 441));
    QCOMPARE(Fprinc->IMG->pos(), QPoint(2, 2));
    QVERIFY(Fprinc->IMG->Picture().isNull());
    QVERIFY(ToutNoir(Fprinc->centralWidget()->grab().toImage()));
    QVERIFY(!Fprinc->VueActive());
    for (QAction* a : Fprinc->Vue1->actions()) QVERIFY2(!a->isEnabled(), qPrintable(a->text()));

    // Ctrl+M, the menu's own mnemonic and a right-click open nothing.
    auto rien = [](QWidget* w) { w->close(); };
    QCOMPARE(PendantModal([] { QTest::keyClick(Fprinc, Qt::Key_M, Qt::ControlModifier); }, rien), nullptr);
    QCOMPARE(PendantModal([] { QTest::mouseClick(Fprinc->IMG, Qt::RightButton); }, rien), nullptr);
    QCOMPARE(PendantModal([] { Fprinc->IMGMouseDown(Qt::RightButton, {}, 10, 10); }, rien), nullptr);
    // Nor does the greyed menu open, by its letter or with the mouse.
    QTest::keyClick(Fprinc, Qt::Key_V, Qt::AltModifier);
    QTest::qWait(20);
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
    QTest::mouseClick(Fprinc->MainMenu1, Qt::LeftButton, {},
                      Fprinc->MainMenu1->actionGeometry(Fprinc->Vue1->menuAction()).center());
    QTest::qWait(20);
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
    QCOMPARE(Taille, int16_t{0});
    QVERIFY(Fprinc->IMG->Picture().isNull());
  }

  void menuCommeDessine() {
    QCOMPARE(Fprinc->MainMenu1->actions().size(), 3);
    QCOMPARE(Fprinc->MainMenu1->actions().at(0), Fprinc->Quelvan1->menuAction());
    QCOMPARE(Fprinc->MainMenu1->actions().at(1), Fprinc->Vue1->menuAction());
    QCOMPARE(Fprinc->MainMenu1->actions().at(2), Fprinc->Aide1->menuAction());
    QCOMPARE(Fprinc->Quelvan1->title(), QStringLiteral("&Quelvan"));
    QCOMPARE(Fprinc->Vue1->title(), QStringLiteral("&Vue"));
    const QList<QAction*> quelvan{Fprinc->Construction1,         Fprinc->Paramtres1,  Fprinc->Erosion1,
                                  Fprinc->Ouvrir1,               Fprinc->Recents1->menuAction(),
                                  Fprinc->Feuilleter1,           Fprinc->Exporterlesaltitudes1,
                                  Fprinc->Interrompre1,          Fprinc->N1,          Fprinc->Quitter1};
    QCOMPARE(Fprinc->Quelvan1->actions(), quelvan);
    const QList<QAction*> vue{Fprinc->ModeQuelvan1, Fprinc->ModeCarte1,  Fprinc->N3,
                              Fprinc->Rafrachir1,   Fprinc->Annuler1,    Fprinc->Retablir1,
                              Fprinc->N2,           Fprinc->Pointdevue1, Fprinc->Enregistrerlimage1};
    QCOMPARE(Fprinc->Vue1->actions(), vue);
    for (QAction* s : {Fprinc->N1, Fprinc->N2, Fprinc->N3}) QVERIFY(s->isSeparator());

    struct Ligne {
      QAction* action;
      const char* texte;
      const char* raccourci;
      const char* aide;
    };
    const Ligne lignes[] = {
        {Fprinc->Quelvan1->menuAction(), "&Quelvan", "", "Construire le quelvan et le dessiner"},
        {Fprinc->Construction1, "&Construction", "", ""},
        {Fprinc->Paramtres1, "&Paramètres", "", "Changer les paramètres de construction"},
        {Fprinc->Erosion1, "É&rosion…", "", "Éroder chaque quelvan construit par la pluie et les éboulis"},
        {Fprinc->Interrompre1, "&Interrompre", "Del", "Interrompre le dessin en cours d'affichage"},
        {Fprinc->Quitter1, "&Quitter", "Ctrl+Q", "Quitter le programme"},
        {Fprinc->ModeQuelvan1, "Mode &Quelvan", "", "Affichage en perspective cavalière avec effets d'ombre"},
        {Fprinc->ModeCarte1, "Mode &Carte", "", "Affichage en format carte topographique avec courbes de niveau"},
        {Fprinc->Rafrachir1, "&Rafraîchir", "", "Redessiner l'image"},
        {Fprinc->Pointdevue1, "Para&mètres", "Ctrl+M", "Modifier les paramètres de dessin"},
        {Fprinc->Ouvrir1, "&Ouvrir…", "Ctrl+O", "Reprendre le quelvan et la vue d'une image ou d'altitudes enregistrées"},
        {Fprinc->Feuilleter1, "&Feuilleter…", "", "Parcourir les quelvans voisins en vignettes"},
        {Fprinc->Exporterlesaltitudes1, "E&xporter les altitudes…", "Ctrl+E", "Écrire les altitudes dans un fichier"},
        {Fprinc->Enregistrerlimage1, "&Enregistrer l'image…", "Ctrl+S", "Enregistrer l'image affichée en PNG"},
        {Fprinc->Annuler1, "&Annuler", "Ctrl+Z", "Revenir à la vue d'avant le dernier changement"},
        {Fprinc->Retablir1, "Ré&tablir", "Ctrl+Shift+Z", "Refaire le changement de vue annulé"},
        {Fprinc->Recents1->menuAction(), "Fichiers récen&ts", "",
         "Rouvrir une image ou des altitudes enregistrées dernièrement"},
        {Fprinc->Aide1->menuAction(), "&Aide", "", ""},
        {Fprinc->Manuel1, "&Manuel", "F1", "Lire le manuel du programme"},
        {Fprinc->Apropos1, "À &propos de Quelvan 3D…", "", "La version, la licence et les deux commandes du programme"},
    };
    for (const Ligne& l : lignes) {
      QCOMPARE(l.action->text(), QString::fromUtf8(l.texte));
      QCOMPARE(l.action->shortcut().toString(QKeySequence::NativeText), QString::fromUtf8(l.raccourci));
      QCOMPARE(l.action->statusTip(), QString::fromUtf8(l.aide));
    }
    // Within a menu no two items share a letter, and no two items a shortcut.
    QSet<QKeySequence> raccourcis;
    for (QMenu* menu : {Fprinc->Quelvan1, Fprinc->Vue1, Fprinc->Aide1}) {
      QSet<QChar> lettres;
      for (QAction* a : menu->actions()) {
        if (a->isSeparator()) continue;
        const qsizetype i = a->text().indexOf(u'&');
        QVERIFY2(i >= 0 && i + 1 < a->text().size(), qPrintable(a->text()));
        const QChar lettre = a->text().at(i + 1).toLower();
        QVERIFY2(!lettres.contains(lettre), qPrintable(a->text()));
        lettres << lettre;
        if (a->shortcut().isEmpty()) continue;
        QVERIFY2(!raccourcis.contains(a->shortcut()), qPrintable(a->text()));
        raccourcis << a->shortcut();
      }
    }
    // Only the two modes carry a check mark, and they exclude each other.
    QVERIFY(Fprinc->ModeQuelvan1->isChecked());
    QVERIFY(!Fprinc->ModeCarte1->isChecked());
    QCOMPARE(Fprinc->ModeQuelvan1->actionGroup(), Fprinc->ModeCarte1->actionGroup());
    QVERIFY(Fprinc->ModeQuelvan1->actionGroup()->isExclusive());
    for (QAction* a : {Fprinc->Rafrachir1, Fprinc->Pointdevue1, Fprinc->Construction1}) QVERIFY(!a->isCheckable());
    // Hints are kept but never shown: no status line, no tooltips in menus.
    QCOMPARE(Fprinc->findChild<QStatusBar*>(), nullptr);
    QVERIFY(!Fprinc->Quelvan1->toolTipsVisible());
  }

  void constructionAvecLesValeursInitiales() {
    Fprinc->Construction1->trigger();
    QCOMPARE(Relief, int16_t{7});
    QCOMPARE(NbIterations, int16_t{7});
    QCOMPARE(Taille, int16_t{128});
    QCOMPARE(FOPTvue->Reg->MaxValue(), 7);
    QCOMPARE(FOPTvue->Reg->Value(), 7);
    QVERIFY(Fprinc->VueActive());
    // Nothing to undo or redo yet.
    for (QAction* a : Fprinc->Vue1->actions()) QCOMPARE(a->isEnabled(), a != Fprinc->Annuler1 && a != Fprinc->Retablir1);
    QTest::mouseClick(Fprinc->MainMenu1, Qt::LeftButton, {},
                      Fprinc->MainMenu1->actionGeometry(Fprinc->Vue1->menuAction()).center());
    QTRY_COMPARE(QApplication::activePopupWidget(), static_cast<QWidget*>(Fprinc->Vue1));
    Fprinc->Vue1->close();
    QCOMPARE(Fprinc->IMG->Picture().size(), QSize(591, 441));
    QVERIFY(!ToutNoir(Fprinc->IMG->Picture()));
    QCOMPARE(TBitmap::Alive(), 0);
  }

  void constructionAuClavier() {
    // Alt+Q opens "&Quelvan", C chooses "&Construction".
    QTest::keyClick(Fprinc, Qt::Key_Q, Qt::AltModifier);
    QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
    QCOMPARE(QApplication::activePopupWidget(), Fprinc->Quelvan1);
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_C);
    QTRY_COMPARE(Taille, int16_t{128});
    QTRY_VERIFY(!ToutNoir(Fprinc->IMG->Picture()));
    QVERIFY(Fprinc->VueActive());
  }

  void regulariteSuitLesIterations_data() {
    QTest::addColumn<QList<int>>("iterations");
    QTest::newRow("5") << QList<int>{5};
    QTest::newRow("5 puis 9") << QList<int>{5, 9};
    QTest::newRow("9 puis 3") << QList<int>{9, 3};
    QTest::newRow("1") << QList<int>{1};
  }
  void regulariteSuitLesIterations() {
    QFETCH(QList<int>, iterations);
    for (int n : iterations) {
      FOPTquelvan->Iter->SetValue(n);
      Fprinc->Construction1->trigger();
      QCOMPARE(FOPTvue->Reg->MaxValue(), n);
      QCOMPARE(FOPTvue->Reg->Value(), n);
      FOPTvue->Reg->SetValue(n + 1);
      QCOMPARE(FOPTvue->Reg->Value(), n);
      QCOMPARE(Taille, static_cast<int16_t>(1 << n));
    }
  }

  // "&Construction" in the window draws exactly what the headless tool draws
  // for the same values, and IMG shows those colours on screen.
  void imageEgaleAuRenduSansFenetre_data() {
    QTest::addColumn<QStringList>("options");
    QTest::newRow("valeurs initiales") << QStringList{};
    QTest::newRow("carte") << QStringList{"--mode", "carte"};
    QTest::newRow("points sans mer") << QStringList{"--iterations", "6", "--dessin", "points", "--mer", "non"};
    QTest::newRow("lignes, zoom tape") << QStringList{"--dessin", "lignes", "--grossissement", "3.5"};
    QTest::newRow("triangles, autre vue") << QStringList{"--numero", "1234", "--altitude", "300", "--azimut", "-40",
                                                         "--elevation", "60", "--niveau-mer", "20",
                                                         "--lumiere-azimut", "90", "--lumiere-elevation", "50",
                                                         "--dessin", "triangles", "--iterations", "5"};
  }
  void imageEgaleAuRenduSansFenetre() {
    QFETCH(QStringList, options);
    std::vector<std::string> arguments;
    for (const QString& o : options) arguments.push_back(o.toStdString());
    const TLigneCommande ligne = LireLigne(arguments);
    ReglerDialogues(ligne);
    Fprinc->Construction1->trigger();
    const QImage fenetre = Fprinc->IMG->Picture();
    const QImage ecran = Fprinc->IMG->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QVERIFY(!ToutNoir(fenetre));

    ReinitialiserTerrain();
    HoteImage hote(ligne.vue.largeur, ligne.vue.hauteur);
    DessinerSeul(ligne, hote);
    const QImage seul = EnImage(hote);
    QVERIFY2(fenetre == seul, qPrintable(PremiereDifference(fenetre, seul)));
    QVERIFY2(ecran == seul, qPrintable(PremiereDifference(ecran, seul)));
  }

  void modes_data() {
    QTest::addColumn<bool>("carte");
    QTest::newRow("Mode Carte") << true;
    QTest::newRow("Mode Quelvan") << false;
  }
  void modes() {
    QFETCH(bool, carte);
    Fprinc->Construction1->trigger();
    QAction* choisi = carte ? Fprinc->ModeCarte1 : Fprinc->ModeQuelvan1;
    QAction* autre = carte ? Fprinc->ModeQuelvan1 : Fprinc->ModeCarte1;
    for (int fois = 0; fois < 2; ++fois) {  // chosen again, it redraws again
      CompteurTrames trames;
      choisi->trigger();
      QVERIFY(choisi->isChecked());
      QVERIFY(!autre->isChecked());
      QVERIFY(trames.N() > 0);
      QCOMPARE(Fprinc->ModeQuelvan(), !carte);
    }
    for (QAction* a : {Fprinc->Rafrachir1, Fprinc->Pointdevue1}) QVERIFY(!a->isChecked());
  }

  void carteDessineAutreChose() {
    Fprinc->Construction1->trigger();
    const QImage perspective = Fprinc->IMG->Picture();
    Fprinc->ModeCarte1->trigger();
    QVERIFY(Fprinc->IMG->Picture() != perspective);
    QVERIFY(!ToutNoir(Fprinc->IMG->Picture()));
  }

  void parametresDuQuelvan_data() {
    QTest::addColumn<bool>("reconstruire");
    QTest::newRow("Utiliser") << false;
    QTest::newRow("Reconstruire") << true;
  }
  void parametresDuQuelvan() {
    QFETCH(bool, reconstruire);
    QWidget* vu = PendantModal([] { Fprinc->Paramtres1->trigger(); }, [&](QWidget* d) {
      FOPTquelvan->Iter->SetValue(5);
      FermerAvec(d, reconstruire ? FOPTquelvan->BitBtn1 : FOPTquelvan->BitBtn2);
    });
    QCOMPARE(vu, static_cast<QWidget*>(FOPTquelvan));
    QCOMPARE(Taille, reconstruire ? int16_t{32} : int16_t{0});
    QCOMPARE(Fprinc->VueActive(), reconstruire);
    // Whatever the result, the next construction reads what was entered.
    Fprinc->Construction1->trigger();
    QCOMPARE(Taille, int16_t{32});
  }

  void parametresDeLaVue_data() {
    QTest::addColumn<bool>("redessiner");
    QTest::addColumn<bool>("clicDroit");
    QTest::newRow("menu, Utiliser") << false << false;
    QTest::newRow("menu, Redessiner") << true << false;
    QTest::newRow("clic droit, Utiliser") << false << true;
    QTest::newRow("clic droit, Redessiner") << true << true;
  }
  void parametresDeLaVue() {
    QFETCH(bool, redessiner);
    QFETCH(bool, clicDroit);
    Fprinc->Construction1->trigger();
    CompteurTrames trames;
    QWidget* vu = PendantModal(
        [&] {
          if (clicDroit)
            QTest::mouseClick(Fprinc->IMG, Qt::RightButton, {}, QPoint(100, 100));
          else
            QTest::keyClick(Fprinc, Qt::Key_M, Qt::ControlModifier);
        },
        [&](QWidget* d) { FermerAvec(d, redessiner ? FOPTvue->BitBtn1 : FOPTvue->BitBtn2); });
    QCOMPARE(vu, static_cast<QWidget*>(FOPTvue));
    QCOMPARE(trames.N() > 0, redessiner);
  }

  void autresBoutonsDeLaSourisInertes() {
    Fprinc->Construction1->trigger();
    auto rien = [](QWidget* w) { w->close(); };
    for (Qt::MouseButton b : {Qt::LeftButton, Qt::MiddleButton})
      QCOMPARE(PendantModal([b] { QTest::mouseClick(Fprinc->IMG, b, Qt::ShiftModifier, QPoint(5, 5)); }, rien),
               nullptr);
  }

  // Zoom text abc: the error box, then the program goes on with the picture
  // as it was and no frame left alive.
  void zoomQuiNEstPasUnNombre() {
    Fprinc->Construction1->trigger();
    const QImage avant = Fprinc->IMG->Picture();
    FOPTvue->CKauto->click();
    QVERIFY(!FOPTvue->CKauto->isChecked());
    FOPTvue->Grossissement->setText(QStringLiteral("abc"));
    QString message;
    QMessageBox::Icon icone = QMessageBox::NoIcon;
    CompteurTrames trames;
    QWidget* vu = PendantModal([] { Fprinc->Rafrachir1->trigger(); }, [&](QWidget* w) {
      auto* boite = qobject_cast<QMessageBox*>(w);
      QVERIFY(boite != nullptr);
      message = boite->text();
      icone = boite->icon();
      boite->close();
    });
    QVERIFY(vu != nullptr);
    QCOMPARE(message, QStringLiteral("'abc' is not a valid floating point value"));
    QCOMPARE(icone, QMessageBox::Critical);
    QCOMPARE(trames.N(), 0);
    QCOMPARE(Fprinc->IMG->Picture(), avant);
    QCOMPARE(TBitmap::Alive(), 0);
    // The program carries on: a valid zoom draws again.
    FOPTvue->Grossissement->setText(QStringLiteral("2"));
    Fprinc->Rafrachir1->trigger();
    QVERIFY(trames.N() > 0);
  }

  // A resized window keeps its picture; the next pass draws at the new size.
  void redimensionnement() {
    Fprinc->Construction1->trigger();
    const QImage avant = Fprinc->IMG->Picture();
    Fprinc->resize(Fprinc->width() - 100, Fprinc->height() - 50);
    QTRY_COMPARE(Fprinc->IMG->size(), QSize(491, 391));
    QCOMPARE(Fprinc->IMG->Picture(), avant);
    Fprinc->Rafrachir1->trigger();
    QCOMPARE(Fprinc->IMG->Picture().size(), QSize(491, 391));
  }

  // Del between passes changes nothing: the next pass clears the request.
  void interrompreSansPasse() {
    Fprinc->Construction1->trigger();
    int complete = 0;
    {
      CompteurTrames trames;
      Fprinc->Rafrachir1->trigger();
      complete = trames.N();
    }
    const QImage avant = Fprinc->IMG->Picture();
    QTest::keyClick(Fprinc, Qt::Key_Delete);
    QVERIFY(Interrompu);
    QCOMPARE(Fprinc->IMG->Picture(), avant);
    CompteurTrames trames;
    Fprinc->Rafrachir1->trigger();
    QCOMPARE(trames.N(), complete);
    QVERIFY(!Interrompu);
  }

  // The picture follows the frames presented, read from them when asked for
  // (a repaint, Picture()) and at their end; drawing a frame never presented
  // leaves the picture as last read.
  void imageLitLesTramesPresentees() {
    TImage image;
    const auto pixel = [&image](int x, int y) { return image.Picture().pixel(x, y) & 0xffffffu; };
    const TRect tout{0, 0, 6, 4};
    TBitmap a;
    a.SetWidth(6);
    a.SetHeight(4);
    a.Canvas.SetPixel(1, 1, clBlue);
    image.Presenter(a, std::span<const TRect>(&tout, 1));
    QCOMPARE(image.Picture().size(), QSize(6, 4));
    QCOMPARE(pixel(1, 1), 0x0000ffu);
    QCOMPARE(pixel(0, 0), 0xffffffu);  // a new bitmap's brush is white

    // Zones taken together: only what they cover is read.
    a.Canvas.SetPixel(2, 2, clGreen);
    a.Canvas.SetPixel(4, 3, clGreen);
    const TRect zones[] = {{2, 2, 3, 3}, {3, 3, 5, 4}};
    image.Presenter(a, zones);
    a.Canvas.SetPixel(5, 0, clGreen);
    const TRect rien{5, 0, 6, 1};
    image.Presenter(a, std::span<const TRect>(&rien, 0));
    QCOMPARE(pixel(2, 2), 0x008000u);
    QCOMPARE(pixel(4, 3), 0x008000u);
    QCOMPARE(pixel(5, 0), 0xffffffu);  // not presented

    // Presented, then drawn over and ended without presenting: the picture as last read.
    a.Canvas.SetPixel(0, 3, clGreen);
    const TRect coin{0, 3, 1, 4};
    image.Presenter(a, std::span<const TRect>(&coin, 1));
    a.Canvas.SetPixel(0, 3, clBlack);
    image.Retirer(a, false);
    QCOMPARE(pixel(0, 3), 0xffffffu);

    // Another frame, presented, then read at its end as presented.
    TBitmap b;
    b.Canvas.Brush.Color = clBlack;
    b.SetWidth(6);
    b.SetHeight(4);
    image.Presenter(b, std::span<const TRect>(&tout, 1));
    b.Canvas.SetPixel(3, 0, clBlue);
    const TRect point{3, 0, 4, 1};
    image.Presenter(b, std::span<const TRect>(&point, 1));
    image.Retirer(a, true);  // not the frame on show: nothing
    image.Retirer(b, true);
    b.Canvas.SetPixel(3, 0, clGreen);  // after its end the frame is not read
    QCOMPARE(pixel(3, 0), 0x0000ffu);
    QCOMPARE(pixel(1, 1), 0x000000u);
  }

  // A frame large enough to be read in slices on several threads: each row
  // read is the frame's where presented, the last read elsewhere, across the
  // slices' edges, also while another holds a copy of the picture.
  void grandeImageLueEnTranches() {
    const TFileTriangles::TReglages avant = TFileTriangles::Reglages();
    TFileTriangles::Reglages().fils = 4;
    TImage image;
    TBitmap a;
    a.SetWidth(1031);
    a.SetHeight(1023);  // 1,054,713 pixels, 16 slices, the last one short
    const int l = a.Width(), h = a.Height();
    const auto motif = [](int x, int y, int tour) { return static_cast<TColor>((x * 7 + y * 131 + tour * 77) & 0xffffff); };
    const auto peindre = [&](int tour) {
      TColor* p = a.Pixels();
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < l; ++x) p[static_cast<size_t>(y) * l + x] = motif(x, y, tour);
    };
    // lu(x, y): the tour whose colour the picture must show there.
    const auto verifier = [&](const std::function<int(int, int)>& lu) {
      const QImage vue = image.Picture();
      for (int y = 0; y < h; ++y) {
        const QRgb* ligne = reinterpret_cast<const QRgb*>(vue.constScanLine(y));
        for (int x = 0; x < l; ++x) {
          const TColor c = motif(x, y, lu(x, y));
          const QRgb attendu = qRgb(static_cast<int>(c % 256), static_cast<int>(c / 256 % 256), static_cast<int>(c / 65536));
          if (ligne[x] != attendu) QFAIL(qPrintable(QStringLiteral("pixel %1, %2").arg(x).arg(y)));
        }
      }
    };
    peindre(0);
    const TRect tout{0, 0, l, h};
    image.Presenter(a, std::span<const TRect>(&tout, 1));
    verifier([](int, int) { return 0; });
    const QImage gardee = image.Picture();  // shared: the slices write into a picture of its own
    peindre(1);
    // Rows on both sides of slice edges (64, 128, 960), the last row, a single pixel.
    const TRect zones[] = {{5, 62, 900, 66}, {0, 127, l, 129}, {300, 959, 301, 961}, {1000, h - 1, l, h}, {8, 500, 9, 501}};
    image.Presenter(a, zones);
    const auto presente = [&](int x, int y) {
      for (const TRect& z : zones)
        if (x >= z.Left && x < z.Right && y >= z.Top && y < z.Bottom) return 1;
      return 0;
    };
    verifier(presente);
    const TColor premiere = motif(5, 62, 0);
    QCOMPARE(gardee.pixel(5, 62) & 0xffffffu, (premiere & 0xffu) << 16 | (premiere & 0xff00u) | premiere >> 16);  // the copy kept its own
    peindre(2);
    image.Retirer(a, true);  // all of it, as at a frame's end, read as it ends
    verifier(presente);  // nothing presented since: nothing read
    TFileTriangles::Reglages() = avant;
  }

  // Many passes in a row hold on to nothing. A small landscape keeps it
  // quick: what a pass allocates (frame, picture) is sized to the image.
  void memoireStableSurDeuxCentsPasses() {
#ifdef QUELVAN_SOUS_SANITISEUR
    QSKIP("AddressSanitizer holds freed memory in quarantine: the resident size says nothing here");
#endif
    FOPTquelvan->Iter->SetValue(4);
    Fprinc->Construction1->trigger();
    Fprinc->Rafrachir1->trigger();
    const long apresPremiere = ResidentKio();
    QVERIFY(apresPremiere > 0);
    for (int i = 0; i < 200; ++i) Fprinc->Rafrachir1->trigger();
    const long apres = ResidentKio();
    QVERIFY2(apres - apresPremiere < 4 * 1024,
             qPrintable(QStringLiteral("VmRSS %1 KiB -> %2 KiB").arg(apresPremiere).arg(apres)));
    QCOMPARE(TBitmap::Alive(), 0);
  }
};

int ExecuterPassesImbriquees(int argc, char** argv);

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  TestFenetre fenetre;
  const int a = QTest::qExec(&fenetre, argc, argv);
  const int b = ExecuterPassesImbriquees(argc, argv);
  return a != 0 ? a : b;
}

#include "test_fenetre.moc"
