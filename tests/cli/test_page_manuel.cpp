// SPDX-License-Identifier: MIT
// The tool's man page gives the bounds and defaults that its options are checked against.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

#include "cli/ligne.h"
#include "fichiers/cles_description.h"
#include "fichiers/solide_stl.h"
#include "fichiers/tour.h"
#include "render/champs.h"
#include "terrain/affinage.h"

namespace {

// A number as the page writes it: roff's minus sign.
std::string Roff(int64_t v) { return v < 0 ? "\\-" + std::to_string(-v) : std::to_string(v); }

// The paragraph of an option: from its tag, behind the .TP that opens the
// entry, to the next entry or the next section.
std::string Paragraphe(const std::string& page, std::string option) {
  std::string balise = "\\-\\-";
  for (const char c : option) balise += c == '-' ? std::string("\\-") : std::string(1, c);
  for (const char* forme : {".BI ", ".BR ", ".B "}) {
    const size_t debut = page.find(std::string("\n.TP\n") + forme + balise + " ");
    if (debut == std::string::npos) continue;
    const size_t fin = std::min(page.find("\n.TP", debut + 4), page.find("\n.SS", debut + 4));
    return page.substr(debut, fin - debut);
  }
  return "";
}

}  // namespace

TEST(PageManuel, GivesTheBoundsAndDefaultsTheOptionsAreCheckedAgainst) {
  std::ifstream f(QUELVAN_PAGE_MANUEL);
  ASSERT_TRUE(f) << QUELVAN_PAGE_MANUEL;
  const std::string page{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
  const auto champ = [](const TChamp& c) {
    return Roff(c.min) + " to " + Roff(c.max) + ". Default " + Roff(c.initial) + ".";
  };
  const struct {
    const char* option;
    std::string texte;
  } cas[] = {
      {"iterations", champ(champs::kIter)},
      {"altitude", Roff(champs::kAltitude.min) + " to " + Roff(champs::kAltitude.max)},
      {"altitude", "Default " + Roff(champs::kAltitude.initial) + "."},
      {"azimut", champ(champs::kAzimut)},
      {"elevation", champ(champs::kElevation)},
      {"niveau-mer", "Default " + Roff(champs::kNiveauMer.initial) + "."},
      {"regularite", Roff(champs::kRegularite.min) + " to the iteration count"},
      {"lumiere-azimut", champ(champs::kLazimut)},
      {"lumiere-elevation", champ(champs::kLelevation)},
      {"taille", "1 to " + Roff(kTailleImageMax) + " each. Default " + Roff(OptionsVue{}.largeur) + "x" +
                     Roff(OptionsVue{}.hauteur) + "."},
      {"affinage", "0 to " + Roff(kAffinageMax) + " (default 0"},
      {"affinage", "outside 0 to " + Roff(kAffinageMax) + " is refused"},
      {"socle", "1 to " + Roff(kSocleMax) + ";"},
      {"echelle-hauteur", "from " + TexteEchelleHauteur({kEchelleHauteurMin}) + " to " +
                              TexteEchelleHauteur({kEchelleHauteurMax})},
      {"echelle-hauteur", "The default " + TexteEchelleHauteur(kEchelleImage) + " gives"},
      {"tour", "(2 to " + Roff(kTourMax) + ")"},
      {"tour", Roff(kDelaiTourMs) + " ms a picture"},
      {"erosion", Roff(champs::kErosion.min) + " to " + Roff(champs::kErosion.max) + ". Default " +
                      Roff(champs::kErosion.initial) + ":"},
      {"pluie", champ(champs::kPluie)},
      {"talus", champ(champs::kTalus)},
  };
  for (const auto& c : cas) {
    const std::string paragraphe = Paragraphe(page, c.option);
    ASSERT_NE(paragraphe, "") << "--" << c.option << " n'est pas dans la page";
    // The page wraps its lines where it likes: compare with spaces for them.
    std::string texte = paragraphe;
    for (char& x : texte)
      if (x == '\n') x = ' ';
    EXPECT_NE(texte.find(c.texte), std::string::npos) << "--" << c.option << " : « " << c.texte << " » absent de"
                                                        << paragraphe;
  }
}

// A key added to the description's table is an option of the tool: the page
// must say it too.
TEST(PageManuel, HasAParagraphForEveryOptionOfTheDescription) {
  std::ifstream f(QUELVAN_PAGE_MANUEL);
  ASSERT_TRUE(f) << QUELVAN_PAGE_MANUEL;
  const std::string page{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
  for (const CleDescription& c : ClesDescription()) {
    if (c.option) {
      EXPECT_NE(Paragraphe(page, c.nom), "") << "--" << c.nom << " n'est pas dans la page";
    }
  }
}
