// SPDX-License-Identifier: MIT
// The language of the messages the tool and the files library produce.
#pragma once

#include <string>

// The messages are written in French, the source texts; in English they are
// translated from a catalogue keyed by the French text, numbers and names
// untouched. French under a French locale and under C/POSIX, English under
// an English one; for any other language, the first of the user's languages
// that is one of the two, else French.
enum class LangueMessages { kFrancais, kAnglais };

// The language the variables give, in the order gettext reads them: the
// locale is the first set of LC_ALL, LC_MESSAGES and LANG; under C or POSIX
// (or none) French; otherwise LANGUAGE's list (a:b:c), or else the locale.
// Null stands for an unset variable.
LangueMessages LangueSelon(const char* language, const char* lcAll, const char* lcMessages, const char* lang);

// The process's language: the environment's, unless a front-end chose one.
LangueMessages LangueDesMessages();
void ChoisirLangueMessages(LangueMessages langue);

// The message in the language given (unchanged in French, and for a text
// the catalogue does not hold).
std::string Traduire(const std::string& message, LangueMessages langue);
inline std::string Message(const std::string& message) { return Traduire(message, LangueDesMessages()); }
