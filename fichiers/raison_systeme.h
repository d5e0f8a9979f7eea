// SPDX-License-Identifier: MIT
// The system's reason for a failed file operation, in French.
#pragma once

#include <cstddef>
#include <string>

// The reason behind errno value e, in French whatever the locale; a value
// without a French text of ours gives the C library's own with its number.
std::string RaisonSysteme(int e);

// The text with every control byte (below 0x20, and 0x7F) written \xNN, so
// that a quoted value or file name shows whole on one line.
std::string SansControle(const std::string& texte);

// « texte » with its control bytes escaped: how messages quote a value. A
// value longer than kCitationMax characters (UTF-8) is cut there and ends
// with "…": a hostile value a megabyte long must not make a megabyte message.
inline constexpr size_t kCitationMax = 80;
std::string Cite(const std::string& texte);

// « chemin » whole, control bytes escaped: a file name the user gave is
// quoted as given, however long.
std::string CiteChemin(const std::string& chemin);
