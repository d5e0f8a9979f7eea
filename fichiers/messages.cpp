// SPDX-License-Identifier: MIT
// The language of the messages and their English catalogue.
#include "fichiers/messages.h"

#include <atomic>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "fichiers/catalogue_anglais.h"

namespace {

// -1: not chosen, the environment decides.
std::atomic<int> langueChoisie{-1};

// An empty variable counts as unset: with LC_ALL="" the choice passes on to LC_MESSAGES.
bool Pose(const char* v) { return v && *v; }

// "fr_FR.UTF-8", "fr@euro", "en" → the language's two letters.
std::string_view Langue(std::string_view nom) { return nom.substr(0, nom.find_first_of("_.@")); }

// Matches the French pattern against the whole text: each %s or %r takes
// the shortest run that lets the rest match.
bool Correspondre(std::string_view motif, std::string_view texte, std::vector<std::string_view>& parts) {
  // A used-up pattern matches only if the text is used up too, so no entry matches a mere
  // beginning.
  if (motif.empty()) return texte.empty();
  if (motif.size() >= 2 && motif[0] == '%' && (motif[1] == 's' || motif[1] == 'r')) {
    // Tries ever longer runs and goes back on failure: "%s : %s" on "a : b : c" gives "a" and "b :
    // c". The pop removes the failed attempt, so parts holds one entry per placeholder on success
    // and is unchanged on failure.
    for (size_t n = 0; n <= texte.size(); ++n) {
      parts.push_back(texte.substr(0, n));
      if (Correspondre(motif.substr(2), texte.substr(n), parts)) return true;
      parts.pop_back();
    }
    return false;
  }
  return !texte.empty() && motif[0] == texte[0] && Correspondre(motif.substr(1), texte.substr(1), parts);
}

std::string EnAnglais(std::string_view texte, int profondeur) {
  // The first entry that matches wins, so a general pattern must stand after the narrower ones it
  // would also match. A text with no match comes back as it is.
  for (const TraductionAnglaise& t : CatalogueAnglais()) {
    std::vector<std::string_view> parts;
    if (!Correspondre(t.francais, texte, parts)) continue;
    // Which parts are texts of ours (%r), to translate in turn.
    std::vector<bool> recursif;
    // Scans the pattern as Correspondre does, so recursif[k] describes parts[k]; the two must
    // agree on what a placeholder is.
    for (size_t i = 0; t.francais[i]; ++i)
      if (t.francais[i] == '%' && (t.francais[i + 1] == 's' || t.francais[i + 1] == 'r'))
        recursif.push_back(t.francais[++i] == 'r');
    std::string sortie;
    for (size_t i = 0; t.anglais[i]; ++i) {
      const char c = t.anglais[i];
      // The English side numbers its parts, so it may reorder or repeat them: "%2" takes parts[1].
      // A number beyond the parts adds nothing.
      if (c == '%' && t.anglais[i + 1] >= '1' && t.anglais[i + 1] <= '9') {
        const size_t k = static_cast<size_t>(t.anglais[++i] - '1');
        // The depth limit ends the recursion even where a pattern captures the whole text again as
        // its own %r part.
        if (k < parts.size())
          sortie += recursif[k] && profondeur < 8 ? EnAnglais(parts[k], profondeur + 1) : std::string(parts[k]);
      } else {
        sortie += c;
      }
    }
    return sortie;
  }
  return std::string(texte);
}

}  // namespace

LangueMessages LangueSelon(const char* language, const char* lcAll, const char* lcMessages, const char* lang) {
  const char* locale = Pose(lcAll) ? lcAll : Pose(lcMessages) ? lcMessages : Pose(lang) ? lang : nullptr;
  // Tested before LANGUAGE, which therefore has no effect when the locale is unset, C or POSIX.
  if (!locale || Langue(locale) == "C" || Langue(locale) == "POSIX") return LangueMessages::kFrancais;
  std::string_view liste = Pose(language) ? language : locale;
  // The first language known here wins: "de:en_GB:fr" skips German and gives English.
  while (!liste.empty()) {
    const size_t fin = liste.find(':');
    const std::string_view l = Langue(liste.substr(0, fin));
    if (l == "fr") return LangueMessages::kFrancais;
    if (l == "en") return LangueMessages::kAnglais;
    if (fin == std::string_view::npos) break;
    liste.remove_prefix(fin + 1);
  }
  return LangueMessages::kFrancais;
}

LangueMessages LangueDesMessages() {
  const int choisie = langueChoisie.load();
  if (choisie >= 0) return static_cast<LangueMessages>(choisie);
  // The environment is read once, at the first call that finds no explicit choice. A later
  // ChoisirLangueMessages still prevails, being checked first.
  static const LangueMessages environnement = LangueSelon(
      std::getenv("LANGUAGE"), std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
  return environnement;
}

void ChoisirLangueMessages(LangueMessages langue) { langueChoisie.store(static_cast<int>(langue)); }

std::string Traduire(const std::string& message, LangueMessages langue) {
  if (langue == LangueMessages::kFrancais) return message;
  // Line by line: a help text is many messages.
  std::string sortie;
  // With <=, a message ending in a newline gets one last empty line, which leaves through the
  // break: "a\n" keeps its newline and gains none.
  for (size_t debut = 0; debut <= message.size();) {
    const size_t fin = message.find('\n', debut);
    sortie += EnAnglais(std::string_view(message).substr(debut, fin == std::string::npos ? std::string::npos : fin - debut), 0);
    if (fin == std::string::npos) break;
    sortie += '\n';
    debut = fin + 1;
  }
  return sortie;
}
