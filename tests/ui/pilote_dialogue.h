// SPDX-License-Identifier: MIT
// Drives the parameter dialogs in tests: shown modally, typed into, measured.
#pragma once

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <functional>

#include "ui/dialogue_modal.h"
#include "ui/spin_edit.h"

namespace pilote {

// Shows the dialog modally, runs the action once it is up, and returns what
// ShowModal returned. A guard closes a dialog that an action left open.
inline int Pendant(TDialogueModal& d, const std::function<void()>& action) {
  QTimer::singleShot(0, &d, [&d, action] {
    [[maybe_unused]] const bool actif = QTest::qWaitForWindowActive(&d);
    action();
  });
  QTimer garde;
  garde.setSingleShot(true);
  QObject::connect(&garde, &QTimer::timeout, &d, [&d] {
    d.reject();
    QFAIL("the dialog stayed open");
  });
  garde.start(5000);
  const int resultat = d.ShowModal();
  garde.stop();
  return resultat;
}

// Shows a dialog without its modal loop, active for the keyboard.
inline bool Montrer(QWidget& d) {
  d.show();
  d.activateWindow();
  return QTest::qWaitForWindowActive(&d);
}

inline QWidget* Focus() { return QApplication::focusWidget(); }

// Controls sit at their designed places; a label whose caption is wider in
// the platform's font grows to the left, against its field.
inline void ComparerPlace(QWidget* controle, const QRect& place) {
  if (qobject_cast<QLabel*>(controle)) {
    const QRect r = controle->geometry();
    QCOMPARE(r.right(), place.right());
    QCOMPARE(r.top(), place.top());
    QCOMPARE(r.height(), place.height());
    QVERIFY(r.width() >= place.width());
    QVERIFY(r.left() >= 0);
  } else if (auto* c = qobject_cast<QCheckBox*>(controle)) {
    // A check box may take a little more room so that its caption shows whole.
    const QRect r = c->geometry();
    QCOMPARE(r.top(), place.top());
    QCOMPARE(r.height(), place.height());
    QVERIFY(qAbs(r.left() - place.left()) <= 2);
    QVERIFY(r.width() >= place.width());
    QVERIFY(c->parentWidget()->rect().contains(r));
    const QStyle* style = c->style();
    const int legende = style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, c) +
                        style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, c) +
                        c->fontMetrics().horizontalAdvance(QString(c->text()).remove(u'&'));
    QVERIFY2(legende <= r.width(), qPrintable(c->text()));
  } else {
    QCOMPARE(controle->geometry(), place);
  }
}

// Types into a field as the user would: entered by Tab-like focus, all selected.
inline void Taper(TSpinEdit* champ, const QString& texte) {
  champ->Edit()->setFocus(Qt::TabFocusReason);
  champ->Edit()->selectAll();
  if (texte.isEmpty())
    QTest::keyClick(champ->Edit(), Qt::Key_Backspace);
  else
    QTest::keyClicks(champ->Edit(), texte);
}

}  // namespace pilote
