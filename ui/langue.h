// SPDX-License-Identifier: MIT
// The language of the window's texts and of Qt's own dialogs.
#pragma once

#include <QCoreApplication>
#include <QLocale>

// French (the source texts) under a French locale and under C or POSIX;
// English under an English one; otherwise the first of the user's languages
// we have, French when none. Qt's own dialogs (file dialogs, buttons,
// questions) take the same language from Qt's translations. Returns the
// language in use. Call once, after the application object exists.
QLocale::Language ChargerTraductions(const QLocale& locale = QLocale::system());

// A caption of the dialogs and menus, in the language in use. Its source is
// marked where it is written: QT_TRANSLATE_NOOP("Quelvan", "...").
inline QString Traduit(const char* texte) { return QCoreApplication::translate("Quelvan", texte); }
