// SPDX-License-Identifier: MIT
// The language of the window's texts and of Qt's own dialogs.
#include "ui/langue.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "fichiers/messages.h"

namespace {

// Where the program's own translations are built in.
constexpr const char* kDossierTraductions = ":/i18n";

bool Charger(const QString& nom, const QString& dossier) {
  auto* t = new QTranslator(QCoreApplication::instance());
  if (t->load(nom, dossier) && QCoreApplication::installTranslator(t)) return true;
  delete t;
  return false;
}

}  // namespace

QLocale::Language ChargerTraductions(const QLocale& locale) {
  // The C locale speaks no language: the source texts, as under French.
  if (locale.language() == QLocale::C) {
    ChoisirLangueMessages(LangueMessages::kFrancais);
    return QLocale::French;
  }
  QLocale::Language langue = QLocale::French;
  for (const QString& nom : locale.uiLanguages()) {
    const QLocale l(nom);
    if (l.language() == QLocale::French || l.language() == QLocale::C) break;
    if (Charger(QStringLiteral("quelvan_") + QLocale::languageToCode(l.language(), QLocale::ISO639Part1),
                QLatin1String(kDossierTraductions))) {
      langue = l.language();
      break;
    }
  }
  if (langue != QLocale::English) {
    const QString qt = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    Charger(QStringLiteral("qtbase_") + QLocale::languageToCode(langue, QLocale::ISO639Part1), qt);
  }
  // The files library's messages (the error boxes' reasons) follow.
  ChoisirLangueMessages(langue == QLocale::English ? LangueMessages::kAnglais : LangueMessages::kFrancais);
  return langue;
}
