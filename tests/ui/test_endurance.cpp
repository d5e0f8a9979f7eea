// SPDX-License-Identifier: MIT
// A seeded random run of a few thousand user actions on the program's
// windows: after each, the program must still answer and hold no frame once
// no pass runs; at the end its memory must not have grown.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include "render/canvas/bitmap.h"
#include "render/passe.h"
#include "tests/sanitiseur.h"
#include "tests/ui/chien_de_garde.h"
#include "tests/ui/fenetres.h"
#include "ui/feuilleter.h"
#include "ui/princ.h"

namespace {

// The variable nom as a decimal whole number of min..max (digits only), or
// valeur left as it is when the variable is not set. Anything else returns
// false with the variable named and the reason in faute.
bool EntierEnv(const char* nom, uint64_t min, uint64_t max, uint64_t& valeur, QString& faute) {
  const char* v = std::getenv(nom);
  if (!v) return true;
  const std::string texte = v;
  uint64_t lu = 0;
  const auto [fin, ec] = std::from_chars(texte.data(), texte.data() + texte.size(), lu);
  const bool chiffres =
      !texte.empty() && std::all_of(texte.begin(), texte.end(), [](char c) { return c >= '0' && c <= '9'; });
  if (!chiffres || ec == std::errc::invalid_argument || fin != texte.data() + texte.size())
    faute = QStringLiteral("%1=%2 : ce n'est pas un entier décimal (chiffres seuls)")
                .arg(nom, QString::fromLocal8Bit(v));
  else if (ec == std::errc::result_out_of_range || lu < min || lu > max)
    faute = QStringLiteral("%1=%2 : hors de %3 à %4").arg(nom, QString::fromLocal8Bit(v)).arg(min).arg(max);
  else
    valeur = lu;
  return faute.isEmpty();
}

// Passes nest no deeper than this many frames, so the stack stays bounded.
constexpr int ProfondeurMax = 3;

class Endurance {
 public:
  Endurance(unsigned long graine, int pas) : alea_(graine), graine_(graine), cible_(pas), chien_(graine) {}

  void Lancer() { QTimer::singleShot(0, qApp, [this] { Pas(); }); }
  void Compter() {
    QObject::connect(Fprinc, &TFprinc::Presente, [this] {
      ++trames_;
      profondeurMax_ = std::max(profondeurMax_, TBitmap::Alive());
    });
  }

  int Faits() const { return faits_; }
  int PassesImbriquees() const { return imbriquees_; }
  int Boites() const { return boites_; }
  int Trames() const { return trames_; }
  int ProfondeurAtteinte() const { return profondeurMax_; }
  long AvantKio() const { return avantKio_; }
  long ApresKio() const { return apresKio_; }
  const QString& Faute() const { return faute_; }

 private:
  int Tirer(int n) { return std::uniform_int_distribution<int>(0, n - 1)(alea_); }
  bool Chance(int pourCent) { return Tirer(100) < pourCent; }

  // The first fault ends the run: every loop returns, the test reports it.
  void Fauter(const QString& quoi) {
    if (!faute_.isEmpty()) return;
    faute_ = QStringLiteral("step %1: %2").arg(faits_).arg(quoi);
    QCoreApplication::exit(1);
  }

  // One step; the next is queued first, so that it runs from within
  // whatever this step starts: a pass's message processing or a dialog.
  void Pas() {
    chien_.Signe(faits_);
    if (!faute_.isEmpty() || fin_) return;
    QWidget* modal = QApplication::activeModalWidget();
    if (mesure_) {
      // A measurement runs: only error boxes are answered.
      Lancer();
      if (auto* boite = qobject_cast<QMessageBox*>(modal)) FermerBoite(boite);
      return;
    }
    if (profondeur_ == 0) Verifier(modal);
    if (faits_ >= cible_) {
      Finir(modal);
      return;
    }
    ++faits_;
    if (avantKio_ < 0 && faits_ >= cible_ / 5 && profondeur_ == 0 && modal == nullptr) {
      avantKio_ = Mesurer();
      return;
    }
    Lancer();
    ++profondeur_;
    if (TBitmap::Alive() > 1) ++imbriquees_;
    if (auto* boite = qobject_cast<QMessageBox*>(modal)) FermerBoite(boite);
    else if (modal == FOPTquelvan) DansQuelvan();
    else if (modal == FOPTvue) DansVue();
    else if (auto* fichier = qobject_cast<QFileDialog*>(modal)) DansFichier(fichier);
    else if (auto* feuilleter = qobject_cast<TFFeuilleter*>(modal)) DansFeuilleter(feuilleter);
    else if (modal) QTest::keyClick(modal, Qt::Key_Escape);
    else DansFenetre();
    --profondeur_;
  }

  // With nothing running, nothing may be left over and the windows answer.
  void Verifier(QWidget* modal) {
    if (TBitmap::Alive() != 0) Fauter(QStringLiteral("%1 frame(s) alive with no pass").arg(TBitmap::Alive()));
    if (modal != nullptr) Fauter(QStringLiteral("modal window left open: %1").arg(modal->metaObject()->className()));
    if (!Fprinc->isVisible()) Fauter(QStringLiteral("main window hidden"));
    if (FOPTvue->isVisible() || FOPTquelvan->isVisible()) Fauter(QStringLiteral("a dialog is still shown"));
    // Now and then the window paints itself whole, picture included; and no
    // save or export has left a temporary file behind (one left stays).
    if (++verifications_ % 25 == 0) {
      const QPixmap vue = Fprinc->grab();
      if (vue.size() != Fprinc->size() && !Fprinc->size().isEmpty())
        Fauter(QStringLiteral("window painted at %1x%2").arg(vue.width()).arg(vue.height()));
      const QStringList restes = QDir(dossier_.path()).entryList({QStringLiteral(".*")}, QDir::Files | QDir::Hidden);
      if (!restes.isEmpty()) Fauter(QStringLiteral("temporary file left: %1").arg(restes.join(QLatin1Char(' '))));
    }
    const int reg = FOPTvue->Reg->Value();
    if (reg < 1 || reg > 9) Fauter(QStringLiteral("Reg reads %1").arg(reg));
    if (construit_ && !Fprinc->VueActive()) Fauter(QStringLiteral("Vue disabled after a construction"));
  }

  // The window at its designed size, automatic zoom, a perspective pass.
  long Mesurer() {
    mesure_ = true;
    Lancer();
    Fprinc->resize(603, 491);
    if (!FOPTvue->CKauto->isChecked()) FOPTvue->CKauto->click();
    FOPTvue->RBauto->setChecked(true);
    ++profondeur_;
    if (!Fprinc->VueActive()) Fprinc->Construction1->trigger();
    Fprinc->ModeQuelvan1->trigger();
    --profondeur_;
    construit_ = true;
    QTest::qWait(10);
    mesure_ = false;
    return ResidentKio();
  }

  // The end: close what is open, stop the passes, measure, then quit, the
  // last time from within a pass if the dice say so.
  void Finir(QWidget* modal) {
    if (auto* boite = qobject_cast<QMessageBox*>(modal)) {
      Lancer();
      FermerBoite(boite);
    } else if (modal) {
      Lancer();
      QTest::keyClick(modal, Qt::Key_Escape);
    } else if (profondeur_ > 0) {
      Lancer();
      Fprinc->Interrompre1->trigger();
    } else if (apresKio_ < 0) {
      apresKio_ = Mesurer();
    } else {
      fin_ = true;
      if (Chance(50)) {
        // Quit from the message processing of a running pass.
        auto lien = std::make_shared<QMetaObject::Connection>();
        *lien = QObject::connect(Fprinc, &TFprinc::Presente, [this, lien] {
          QObject::disconnect(*lien);
          EnAttente([this] { Quitter(); });
        });
        Fprinc->Rafrachir1->trigger();
      } else {
        Quitter();
      }
    }
  }

  void Quitter() {
    switch (Tirer(3)) {
      case 0:
        Fprinc->activateWindow();
        if (QApplication::activeWindow() == Fprinc) {
          QTest::keyClick(Fprinc, Qt::Key_Q, Qt::ControlModifier);
          break;
        }
        [[fallthrough]];
      case 1: Fprinc->Quitter1->trigger(); break;
      default: Fprinc->close(); break;
    }
  }

  void FermerBoite(QMessageBox* boite) {
    ++boites_;
    switch (Tirer(3)) {
      case 0: QTest::keyClick(boite, Qt::Key_Escape); break;
      case 1:
        if (!boite->buttons().isEmpty()) {
          boite->buttons().first()->click();
          break;
        }
        [[fallthrough]];
      default: boite->close(); break;
    }
  }

  // Commands that start a pass are held back once passes nest deep enough.
  bool PeutDessiner() const { return TBitmap::Alive() < ProfondeurMax; }

  void DansFenetre() {
    construit_ = construit_ || Fprinc->VueActive();
    switch (Tirer(20)) {
      case 0:
      case 1:
        if (PeutDessiner()) Fprinc->Construction1->trigger();
        break;
      case 2:
      case 3: Fprinc->Paramtres1->trigger(); break;
      case 4: Fprinc->Pointdevue1->trigger(); break;
      case 5: Touche(Qt::Key_M, Qt::ControlModifier); break;
      case 6: QTest::mouseClick(Fprinc->IMG, Qt::RightButton, {}, QPoint(Tirer(50), Tirer(50))); break;
      case 7:
      case 8:
        if (PeutDessiner()) Fprinc->Rafrachir1->trigger();
        break;
      case 9:
        if (PeutDessiner()) Fprinc->ModeQuelvan1->trigger();
        break;
      case 10:
        if (PeutDessiner()) Fprinc->ModeCarte1->trigger();
        break;
      case 11: Fprinc->Interrompre1->trigger(); break;
      case 12: Touche(Qt::Key_Delete, {}); break;
      case 13:
      case 14: Redimensionner(); break;
      case 15: QTest::mouseClick(Fprinc->IMG, Chance(50) ? Qt::LeftButton : Qt::MiddleButton); break;
      case 16:  // the mouse over the picture: half as often, a drag draws twice
        if (Chance(50) && PeutDessiner()) Orbiter();
        break;
      case 17:
        if (Chance(25)) CommandeFichier();
        break;
      default: break;  // the user does nothing for a moment
    }
  }

  // A drag over the picture turns the view; a wheel notch, or a touchpad's
  // part of one, zooms it.
  void Orbiter() {
    const QPoint depart(Tirer(600), Tirer(450));
    switch (Tirer(3)) {
      case 0: Glisser(depart, depart + QPoint(Tirer(81) - 40, Tirer(81) - 40)); break;
      case 1: Molette(Chance(50) ? 120 : -120); break;
      default: Molette(Tirer(241) - 120); break;
    }
  }

  // Saving the picture, exporting the heights, the browser, opening a file
  // from the menu or by a drop. Each costs a file dialog or a page of
  // thumbnails, so they come more rarely than the other commands and the
  // run keeps about its length.
  void CommandeFichier() {
    switch (Tirer(4)) {
      case 0:
        if (Chance(50)) Fprinc->Enregistrerlimage1->trigger();
        else Touche(Qt::Key_S, Qt::ControlModifier);
        break;
      case 1: Fprinc->Exporterlesaltitudes1->trigger(); break;
      case 2:
        if (PeutDessiner()) Fprinc->Feuilleter1->trigger();
        break;
      default:
        if (!PeutDessiner()) break;
        if (Chance(50)) Fprinc->Ouvrir1->trigger();
        else Lacher(FichierAuHasard());
        break;
    }
  }

  // One of the files the run has written (the window takes back its pictures
  // and its PNG heights and refuses the rest), or a missing one.
  QString FichierAuHasard() {
    const QStringList ecrits = QDir(dossier_.path()).entryList(QDir::Files, QDir::Name);
    if (ecrits.isEmpty() || Chance(10)) return dossier_.filePath(QStringLiteral("absent.png"));
    return dossier_.filePath(ecrits[Tirer(static_cast<int>(ecrits.size()))]);
  }

  // The file dialogs: a name written in the run's folder (a few names, so
  // that files are replaced and the folder stays small; now and then a
  // missing folder), the size of the exported grid, a file to open; or
  // giving up. Meshes and refined grids only for small landscapes, so that
  // the run stays quick.
  void DansFichier(QFileDialog* d) {
    switch (Tirer(5)) {
      case 0: QTest::keyClick(d, Qt::Key_Escape); return;
      case 1: d->close(); return;
      default: break;
    }
    QString nom;
    if (d->acceptMode() == QFileDialog::AcceptOpen) {
      nom = FichierAuHasard();
    } else if (auto* liste = d->findChild<QComboBox*>(QStringLiteral("choix"))) {
      const bool petit = Fprinc->Construction().valeurs.iter <= 6;
      static const char* const noms[] = {"h.png", "h.pgm", "h.r16", "h.txt", "h.obj", "h.stl"};
      nom = dossier_.filePath(QString::fromLatin1(noms[Tirer(petit ? 6 : 3)]));
      if (petit) liste->setCurrentIndex(Tirer(2));
      // Now and then a texture map (by its filter) or another height scale,
      // typed with a comma or out of bounds (an error box).
      if (petit && Chance(20)) d->selectNameFilter(d->nameFilters()[6 + Tirer(3)]);
      if (auto* echelle = d->findChild<QComboBox*>(QStringLiteral("echelle")); echelle && Chance(20)) {
        static const char* const echelles[] = {"1", "0,25", "0"};
        echelle->setEditText(QString::fromLatin1(echelles[Tirer(3)]));
      }
    } else {
      static const char* const noms[] = {"a.png", "b.png", "c", "absent/d.png"};
      nom = dossier_.filePath(QString::fromLatin1(noms[Tirer(4)]));
      // Rarely a short turntable, for small landscapes only.
      auto* tour = d->findChild<QComboBox*>(QStringLiteral("tour"));
      if (tour && Fprinc->Construction().valeurs.iter <= 6 && Chance(5)) tour->setCurrentIndex(1);
    }
    d->selectFile(nom);
    static_cast<QDialog*>(d)->accept();  // the dialog's own checks run: it may stay open, or ask first
  }

  // The browser: the arrows and the page keys, a click on a thumbnail, then
  // taking one (which builds it) or giving up.
  void DansFeuilleter(TFFeuilleter* f) {
    static const Qt::Key touches[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp,
                                      Qt::Key_PageDown};
    switch (Tirer(10)) {
      case 0:
      case 1:
      case 2:
      case 3: QTest::keyClick(f, touches[Tirer(6)]); break;
      case 4: {
        const QRect c = f->Case(f->Debut() + Tirer(TFFeuilleter::ParPage));
        QTest::mouseClick(f, Qt::LeftButton, {}, c.center());
        break;
      }
      case 5:
        if (!PeutDessiner()) break;
        if (Chance(50)) QTest::keyClick(f, Qt::Key_Return);
        else QTest::mouseDClick(f, Qt::LeftButton, {}, f->Case(f->Selection()).center());
        break;
      case 6:
      case 7: QTest::keyClick(f, Qt::Key_Escape); break;
      case 8: f->close(); break;
      default: break;  // thumbnails keep coming meanwhile
    }
  }

  void Touche(Qt::Key touche, Qt::KeyboardModifiers etat) {
    Fprinc->activateWindow();
    QTest::keyClick(Fprinc, touche, etat);
  }

  void Redimensionner() {
    switch (Tirer(8)) {
      case 0: Fprinc->resize(0, 0); break;
      case 1: Fprinc->resize(1, 1); break;
      case 2: Fprinc->resize(4000, 3000); break;
      case 3: Fprinc->resize(Tirer(4001), 1 + Tirer(3)); break;
      default: Fprinc->resize(Tirer(900), Tirer(700)); break;
    }
  }

  // What a user may type or paste into a field: numbers of every size,
  // signs, separators, letters, blanks.
  QString TexteAuHasard() {
    static const char* const textes[] = {"", "-", "+", " ", "1,5", "1.5", "2147483648", "-2147483649",
                                         "2147483647", "-2147483648", "a", "7a", " 12", "12 ", "0", "-0",
                                         "+7", "--1", "1e3", "٣"};
    switch (Tirer(4)) {
      case 0: return QString::fromUtf8(textes[Tirer(static_cast<int>(std::size(textes)))]);
      case 1: return QString::number(Tirer(12) - 1);
      case 2: return QString::number(static_cast<int64_t>(alea_()) - 2147483648LL);
      default: {
        static const char jeu[] = "0123456789+-,. ea";
        QString t;
        for (int n = Tirer(6); n > 0; --n) t += QChar(jeu[Tirer(static_cast<int>(sizeof jeu - 1))]);
        return t;
      }
    }
  }

  QString ZoomAuHasard() {
    static const char* const textes[] = {"", "abc", "1e39", "nan", "inf", "-0", "0", "1,5", "1.5", "1",
                                         "2.8125", "1e30", "-1e30", "1e-30", "-3", "0,001", "40000", " 2 "};
    if (Chance(70)) return QString::fromUtf8(textes[Tirer(static_cast<int>(std::size(textes)))]);
    return TexteAuHasard();
  }

  // Pasted text is taken as it stands; typed text goes through the field's
  // filter; arrows step from the number in the text.
  void Champ(TSpinEdit* champ) {
    switch (Tirer(5)) {
      case 0:
      case 1: champ->SetText(TexteAuHasard()); break;
      case 2: {
        // Keys carry ASCII only; other characters arrive by pasting.
        QString frappe = TexteAuHasard();
        frappe.removeIf([](QChar c) { return c.unicode() >= 0x80; });
        QTest::keyClicks(champ->Edit(), frappe);
        break;
      }
      case 3: (Chance(50) ? champ->BoutonHaut() : champ->BoutonBas())->click(); break;
      default: QTest::keyClick(champ->Edit(), Chance(50) ? Qt::Key_Up : Qt::Key_Down); break;
    }
  }

  // The landscape dialog: mostly small landscapes, so the run stays quick,
  // now and then the largest.
  void DansQuelvan() {
    switch (Tirer(10)) {
      case 0: Champ(FOPTquelvan->Numero); break;
      case 1:
        if (Chance(80)) FOPTquelvan->Iter->SetText(QString::number(1 + Tirer(6)));
        else Champ(FOPTquelvan->Iter);
        break;
      case 2: Champ(FOPTquelvan->Altitude); break;
      default: Fermer(FOPTquelvan, FOPTquelvan->BitBtn1, FOPTquelvan->BitBtn2); break;
    }
  }

  void DansVue() {
    TFOPTvue* v = FOPTvue;
    switch (Tirer(16)) {
      case 0: Champ(v->Azimut); break;
      case 1: Champ(v->Elevation); break;
      case 2: Champ(v->NiveauMer); break;
      case 3: Champ(v->Reg); break;
      case 4: Champ(v->Lazimut); break;
      case 5: Champ(v->Lelevation); break;
      case 6: v->Grossissement->setText(ZoomAuHasard()); break;
      case 7: v->CKauto->click(); break;
      case 8: v->CKmer->click(); break;
      case 9: v->CKlauto->click(); break;
      case 10: {
        QRadioButton* const modes[] = {v->RBauto, v->RBtriangles, v->RBpoints, v->rbLignes};
        modes[Tirer(4)]->click();
        break;
      }
      default: Fermer(v, v->BitBtn1, v->BitBtn2); break;
    }
  }

  // Every way out of a dialog: its first button, Enter, its second button,
  // Escape, the close box. The first two start a pass.
  void Fermer(QDialog* d, QPushButton* ok, QPushButton* annuler) {
    int facon = Tirer(5);
    if (facon < 2 && !PeutDessiner()) facon = 2 + Tirer(3);
    switch (facon) {
      case 0: ok->click(); break;
      case 1: QTest::keyClick(d, Qt::Key_Return); break;
      case 2: annuler->click(); break;
      case 3: QTest::keyClick(d, Qt::Key_Escape); break;
      default: d->close(); break;
    }
  }

  std::mt19937 alea_;
  unsigned long graine_;
  int cible_;
  int faits_ = 0;
  int profondeur_ = 0;  // steps in progress, this one included
  int imbriquees_ = 0;  // steps taken while passes nested
  int boites_ = 0;      // error boxes closed
  int trames_ = 0;      // frames shown
  int profondeurMax_ = 0;
  int verifications_ = 0;
  bool construit_ = false;
  bool fin_ = false;
  bool mesure_ = false;
  long avantKio_ = -1;
  long apresKio_ = -1;
  QString faute_;
  QTemporaryDir dossier_;  // what the file dialogs write and open
  Chien chien_;
};

}  // namespace

class TestEndurance : public QObject {
  Q_OBJECT

 private slots:
  void init() { QVERIFY(OuvrirFenetres()); }
  void cleanup() { DetruireFenetres(); }

  // The windows are destroyed, as the program ends, while a hidden dialog
  // is still the active window with the focus in one of its fields: what a
  // dialog closed before its activation came through leaves behind.
  void finAvecLeFocusDansUnChamp() {
    Fprinc->Construction1->trigger();
    bool fini = false;
    QTimer::singleShot(0, qApp, [&] {
      QTimer::singleShot(0, qApp, [] { FOPTvue->BitBtn2->click(); });
      QTest::mouseClick(Fprinc->IMG, Qt::RightButton);
      fini = true;
    });
    QTRY_VERIFY(fini);
    DetruireFenetres();
    QVERIFY(OuvrirFenetres());  // for cleanup()
  }

  void milliersDActions() {
    // A fixed default keeps the test command repeatable; QUELVAN_GRAINE
    // explores other sequences (and replays a failure).
    uint64_t graineLue = 20261218, pasLus = 10000;
    QString faute;
    if (!EntierEnv("QUELVAN_GRAINE", 0, 4294967295u, graineLue, faute) ||
        !EntierEnv("QUELVAN_PAS", 1, 1000000, pasLus, faute))
      QFAIL(qPrintable(faute));
    const unsigned long graine = static_cast<unsigned long>(graineLue);
    const int pas = static_cast<int>(pasLus);
    // The decimal separator of the zoom follows the locale.
    QLocale::setDefault(QLocale(graine % 2 ? QLocale::French : QLocale::English));
    qInfo("endurance: QUELVAN_GRAINE=%lu QUELVAN_PAS=%d", graine, pas);

    QElapsedTimer montre;
    montre.start();
    Endurance e(graine, pas);
    e.Compter();
    e.Lancer();
    const int code = QCoreApplication::exec();
    qInfo("endurance: %d steps (%d with passes nested, %d passes deep at most), %d frames shown, %d error boxes, "
          "%lld ms; VmRSS %ld KiB -> %ld KiB",
          e.Faits(), e.PassesImbriquees(), e.ProfondeurAtteinte(), e.Trames(), e.Boites(),
          static_cast<long long>(montre.elapsed()), e.AvantKio(), e.ApresKio());
    QLocale::setDefault(QLocale::c());

    QVERIFY2(e.Faute().isEmpty(), qPrintable(e.Faute() + QStringLiteral(" (QUELVAN_GRAINE=%1)").arg(graine)));
    QCOMPARE(code, 0);
    QCOMPARE(e.Faits(), pas);
    QCOMPARE(TBitmap::Alive(), 0);
    QVERIFY(e.AvantKio() > 0 && e.ApresKio() > 0);
#ifdef QUELVAN_SOUS_SANITISEUR
    // The sanitizer's quarantine holds freed memory back: only a gross leak shows.
    const long marge = 1024 * 1024;
#else
    const long marge = 16 * 1024;
#endif
    QVERIFY2(e.ApresKio() - e.AvantKio() < marge,
             qPrintable(QStringLiteral("VmRSS grew from %1 KiB to %2 KiB (QUELVAN_GRAINE=%3)")
                            .arg(e.AvantKio())
                            .arg(e.ApresKio())
                            .arg(graine)));
  }
};

QTEST_MAIN(TestEndurance)
#include "test_endurance.moc"
