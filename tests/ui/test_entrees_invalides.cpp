// SPDX-License-Identifier: MIT
// Bad input in every field of both dialogs, and what the user then sees: the
// picture the field's lower bound gives, a refused key, or the error box.
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>

#include "render/canvas/bitmap.h"
#include "terrain/alea.h"
#include "terrain/grille.h"
#include "tests/ui/fenetres.h"

namespace {

// The numeric fields by name, with whether they belong to the landscape
// dialog (read by a construction) or to the view dialog (read by a pass).
struct Champ {
  TSpinEdit* spin;
  bool quelvan;
};

Champ Trouver(const QString& nom) {
  TFOPTquelvan* q = FOPTquelvan;
  TFOPTvue* v = FOPTvue;
  const std::pair<const char*, Champ> champs[] = {
      {"Numero", {q->Numero, true}},     {"Iter", {q->Iter, true}},           {"Altitude", {q->Altitude, true}},
      {"Azimut", {v->Azimut, false}},    {"Elevation", {v->Elevation, false}}, {"NiveauMer", {v->NiveauMer, false}},
      {"Reg", {v->Reg, false}},          {"Lazimut", {v->Lazimut, false}},     {"Lelevation", {v->Lelevation, false}},
  };
  for (const auto& [n, c] : champs)
    if (nom == QLatin1String(n)) return c;
  return {nullptr, false};
}

const char* const NomsChamps[] = {"Numero", "Iter", "Altitude", "Azimut", "Elevation",
                                  "NiveauMer", "Reg", "Lazimut", "Lelevation"};

// The way a user puts text the filter would refuse into a field: pasting
// it over the whole text (an empty text by erasing everything).
void Coller(QLineEdit* edit, const QString& texte) {
  edit->setFocus(Qt::MouseFocusReason);
  edit->selectAll();
  if (texte.isEmpty()) {
    QTest::keyClick(edit, Qt::Key_Backspace);
  } else {
    QGuiApplication::clipboard()->setText(texte);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
  }
}

// The picture after the command that reads the field: a construction for
// the landscape dialog, "&Rafraîchir" for the view dialog. The sea's shimmer
// draws on the random source, so each pass starts it from the same state.
QImage Dessiner(bool quelvan) {
  Graine = 12345;
  (quelvan ? Fprinc->Construction1 : Fprinc->Rafrachir1)->trigger();
  return Fprinc->IMG->Picture();
}

// A small landscape keeps the many passes quick; every field usable.
void Preparer() {
  FOPTquelvan->Iter->SetValue(4);
  Fprinc->Construction1->trigger();
  FOPTvue->CKlauto->click();
  QVERIFY(FOPTvue->Lazimut->isEnabled() && FOPTvue->NiveauMer->isEnabled());
}

// Runs a pass; returns the text of the error box it raised, if any.
QString Rafraichir(bool& boite) {
  QString message;
  boite = PendantModal([] { Fprinc->Rafrachir1->trigger(); }, [&](QWidget* w) {
            auto* b = qobject_cast<QMessageBox*>(w);
            if (b) message = b->text();
            w->close();
          }) != nullptr;
  return message;
}

}  // namespace

class TestEntreesInvalides : public QObject {
  Q_OBJECT

 private slots:
  void init() { QVERIFY(OuvrirFenetres()); }
  void cleanup() {
    QLocale::setDefault(QLocale::c());
    DetruireFenetres();
  }

  // Text that is no 32-bit whole number reads as the field's MinValue: the
  // construction or the pass gives exactly what that bound gives.
  void texteQuiNEstPasUnNombre_data() {
    QTest::addColumn<QString>("champ");
    QTest::addColumn<QString>("texte");
    const QString virgule = QLocale().decimalPoint();
    const std::pair<const char*, QString> textes[] = {
        {"vide", ""},
        {"signe seul", "-"},
        {"plus seul", "+"},
        {"decimal", "1" + virgule + "5"},
        {"2^31", "2147483648"},
        {"-2^31 - 1", "-2147483649"},
        {"lettre collee", "a"},
        {"chiffres et lettre colles", "12a"},
        {"blanc final", "5 "},
    };
    for (const char* c : NomsChamps)
      for (const auto& [nom, texte] : textes)
        QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(c, nom))) << QString::fromLatin1(c) << texte;
  }
  void texteQuiNEstPasUnNombre() {
    QFETCH(QString, champ);
    QFETCH(QString, texte);
    Preparer();
    const Champ c = Trouver(champ);
    QVERIFY(c.spin != nullptr);

    Coller(c.spin->Edit(), texte);
    QCOMPARE(c.spin->Text(), texte);
    QCOMPARE(c.spin->Value(), c.spin->MinValue());
    const QImage lu = Dessiner(c.quelvan);
    const int16_t iterLu = NbIterations, reliefLu = Relief;

    c.spin->SetText(QString::number(c.spin->MinValue()));
    const QImage borne = Dessiner(c.quelvan);
    QVERIFY(!borne.isNull());
    QCOMPARE(lu, borne);
    QCOMPARE(iterLu, NbIterations);
    QCOMPARE(reliefLu, Relief);
    QCOMPARE(TBitmap::Alive(), 0);
  }

  // The lower bounds the rows above fall back to, as the user should see
  // them: an empty number builds landscape 0, an empty count one iteration.
  void bornesInferieures() {
    Preparer();
    const std::pair<const char*, int32_t> attendus[] = {{"Numero", 0},    {"Iter", 1},       {"Altitude", 10},
                                                        {"Azimut", -360}, {"Elevation", 0},  {"NiveauMer", 0},
                                                        {"Reg", 1},       {"Lazimut", -360}, {"Lelevation", 0}};
    for (const auto& [nom, min] : attendus) {
      const Champ c = Trouver(QString::fromLatin1(nom));
      Coller(c.spin->Edit(), QString());
      QVERIFY2(c.spin->Value() == min, nom);
    }
    Fprinc->Construction1->trigger();
    QCOMPARE(NbIterations, int16_t{1});
    QCOMPARE(Taille, int16_t{2});
    QCOMPARE(Relief, int16_t{1});
  }

  // A letter typed into any field is refused with a beep; the text stays.
  void lettreTapeeRefusee_data() {
    QTest::addColumn<QString>("champ");
    for (const char* c : NomsChamps) QTest::newRow(c) << QString::fromLatin1(c);
  }
  void lettreTapeeRefusee() {
    QFETCH(QString, champ);
    Preparer();
    const Champ c = Trouver(champ);
    c.spin->SetText(QStringLiteral("1"));
    QSignalSpy refus(c.spin, &TSpinEdit::Refus);
    c.spin->Edit()->setFocus(Qt::MouseFocusReason);
    c.spin->Edit()->end(false);
    QTest::keyClicks(c.spin->Edit(), QStringLiteral("a"));
    QCOMPARE(refus.count(), 1);
    QCOMPARE(c.spin->Text(), QStringLiteral("1"));
  }

  // The zoom text under each locale: the decimal separator is the locale's.
  // A text that is no number, or beyond single precision, gives the error
  // box and leaves the picture as it was; otherwise the pass draws what the
  // same number written with a point draws.
  void grossissement_data() {
    QTest::addColumn<QLocale>("langue");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("message");  // empty: a picture
    QTest::addColumn<QString>("commeAvecUnPoint");
    const QString invalide = QStringLiteral("'%1' is not a valid floating point value");
    const QString depassement = QStringLiteral("Floating point overflow");
    for (const QLocale& l : {QLocale(QLocale::French, QLocale::France), QLocale(QLocale::English, QLocale::UnitedStates)}) {
      const bool fr = l.language() == QLocale::French;
      const QString n = fr ? QStringLiteral("fr ") : QStringLiteral("en ");
      QTest::newRow(qPrintable(n + "vide")) << l << "" << invalide.arg("") << "";
      QTest::newRow(qPrintable(n + "abc")) << l << "abc" << invalide.arg("abc") << "";
      QTest::newRow(qPrintable(n + "nan")) << l << "nan" << invalide.arg("nan") << "";
      QTest::newRow(qPrintable(n + "inf")) << l << "inf" << invalide.arg("inf") << "";
      QTest::newRow(qPrintable(n + "1e39")) << l << "1e39" << depassement << "";
      QTest::newRow(qPrintable(n + "-1e39")) << l << "-1e39" << depassement << "";
      QTest::newRow(qPrintable(n + "0")) << l << "0" << "" << "0";
      QTest::newRow(qPrintable(n + "-0")) << l << "-0" << "" << "0";
      QTest::newRow(qPrintable(n + "1,5")) << l << "1,5" << (fr ? "" : invalide.arg("1,5")) << "1.5";
      QTest::newRow(qPrintable(n + "1.5")) << l << "1.5" << (fr ? invalide.arg("1.5") : "") << "1.5";
      QTest::newRow(qPrintable(n + "2e1")) << l << "2e1" << "" << "20";
    }
  }
  void grossissement() {
    QFETCH(QLocale, langue);
    QFETCH(QString, texte);
    QFETCH(QString, message);
    QFETCH(QString, commeAvecUnPoint);
    QLocale::setDefault(QLocale::c());
    Preparer();
    FOPTvue->CKauto->click();
    QVERIFY(FOPTvue->Grossissement->isEnabled());

    QImage attendu;
    if (message.isEmpty()) {
      FOPTvue->Grossissement->setText(commeAvecUnPoint);
      attendu = Dessiner(false);
    }
    const QImage avant = Fprinc->IMG->Picture();
    QLocale::setDefault(langue);
    FOPTvue->Grossissement->setText(texte);
    CompteurTrames trames;
    bool boite = false;
    Graine = 12345;
    const QString vu = Rafraichir(boite);
    QLocale::setDefault(QLocale::c());

    QCOMPARE(vu, message);
    QCOMPARE(boite, !message.isEmpty());
    if (boite) {
      QCOMPARE(trames.N(), 0);
      QCOMPARE(Fprinc->IMG->Picture(), avant);
    } else {
      QVERIFY(trames.N() > 0);
      QCOMPARE(Fprinc->IMG->Picture(), attendu);
    }
    QCOMPARE(FOPTvue->Grossissement->text(), texte);  // the dialog keeps the text
    QCOMPARE(TBitmap::Alive(), 0);
  }
};

QTEST_MAIN(TestEntreesInvalides)
#include "test_entrees_invalides.moc"
