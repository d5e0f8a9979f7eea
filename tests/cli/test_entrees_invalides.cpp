// The headless tool given bad input: the exit status and message a user sees.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/cli/outil.h"

namespace {

bool Existe(const std::string& chemin) { return access(chemin.c_str(), F_OK) == 0; }

using OutilEntreesInvalides = OutilEnDossier;

TEST_F(OutilEntreesInvalides, MalformedOptionExitsTwoWithAMessageNamingIt) {
  struct { std::vector<std::string> args; std::string mot; } const cas[] = {
      {{"--numero", "abc"}, "--numero"},
      {{"--numero", ""}, "--numero"},
      {{"--numero", "-"}, "--numero"},
      {{"--numero", "2147483648"}, "--numero"},
      {{"--numero", "-2147483649"}, "--numero"},
      {{"--iterations", "1.5"}, "--iterations"},
      {{"--iterations", "1,5"}, "--iterations"},
      {{"--altitude", "7O"}, "--altitude"},
      {{"--azimut", "+"}, "--azimut"},
      {{"--elevation", "9e1"}, "--elevation"},
      {{"--niveau-mer", "0x10"}, "--niveau-mer"},
      {{"--regularite", " 3"}, "--regularite"},
      {{"--lumiere-azimut", "--"}, "--lumiere-azimut"},
      {{"--lumiere-elevation", "35 "}, "--lumiere-elevation"},
      {{"--mode", "Carte"}, "--mode"},
      {{"--dessin", ""}, "--dessin"},
      {{"--mer", "1"}, "--mer"},
      {{"--taille", "591"}, "--taille"},
      {{"--taille", "0x441"}, "--taille"},
      {{"--taille", "8193x1"}, "--taille"},
      {{"--taille", "x"}, "--taille"},
      {{"--image", "dessin.jpg"}, "--image"},
      {{"--image", ""}, "--image"},
      {{"--hauteurs", ""}, "--hauteurs"},
      {{"--journal", ""}, "--journal"},
      {{"--affinage", "4"}, "--affinage"},  // out of range: refused, not cut
      {{"--affinage", "-1"}, "--affinage"},
      {{"--affinage", "1.5"}, "--affinage"},
      {{"--socle", "0"}, "--socle"},
      {{"--socle", "-3"}, "--socle"},
      {{"--socle", "1000001"}, "--socle"},
      {{"--socle", "Auto"}, "--socle"},
      {{"--altitude"}, "--altitude"},
      {{"--couleur", "rouge"}, "--couleur"},
      {{"--version=2"}, "--version"},
      {{"-n", "1"}, "-n"},
  };
  for (const auto& c : cas) {
    std::vector<std::string> args = c.args;
    args.insert(args.end(), {"--image", Chemin("a.png")});
    const Issue r = Lancer(args);
    EXPECT_EQ(r.code, 2) << c.args[0] << " " << r.erreurs;
    EXPECT_NE(r.erreurs.find(c.mot), std::string::npos) << r.erreurs;
    EXPECT_EQ(r.sortie, "") << c.args[0];
    EXPECT_FALSE(Existe(Chemin("a.png"))) << c.args[0] << ": a picture was written";
  }
}

// --depuis names a file that is missing or is no picture of ours.
TEST_F(OutilEntreesInvalides, UnreadableDepuisFileExitsTwoNamingTheOption) {
  std::ofstream(Chemin("texte.png")) << "numero=1 iterations=7\n";
  for (const std::string& fichier : {Chemin("absent.png"), Chemin("texte.png"), std::string()}) {
    const Issue r = Lancer({"--depuis", fichier, "--image", Chemin("a.png")});
    EXPECT_EQ(r.code, 2) << fichier << " " << r.erreurs;
    EXPECT_NE(r.erreurs.find("--depuis"), std::string::npos) << r.erreurs;
    EXPECT_FALSE(Existe(Chemin("a.png"))) << fichier;
  }
}

TEST_F(OutilEntreesInvalides, NothingToDoExitsTwo) {
  const Issue r = Lancer({"--numero", "4"});
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.erreurs.find("--hauteurs"), std::string::npos) << r.erreurs;
}

// A value beyond a bounded field's bounds gives what the bound gives, as the
// dialog's field reads it.
TEST_F(OutilEntreesInvalides, BoundedValuesAreCutToTheirBounds) {
  struct { std::vector<std::string> hors, borne; } const cas[] = {
      {{"--iterations", "0"}, {"--iterations", "1"}},
      {{"--iterations", "-2147483648"}, {"--iterations", "1"}},
      {{"--iterations", "3", "--altitude", "5"}, {"--iterations", "3", "--altitude", "10"}},
      {{"--iterations", "3", "--altitude", "2147483647"}, {"--iterations", "3", "--altitude", "1000"}},
  };
  for (const auto& c : cas) {
    std::vector<std::string> a = c.hors, b = c.borne;
    a.insert(a.end(), {"--hauteurs", "-"});
    b.insert(b.end(), {"--hauteurs", "-"});
    const Issue ra = Lancer(a), rb = Lancer(b);
    ASSERT_EQ(ra.code, 0) << ra.erreurs;
    ASSERT_EQ(rb.code, 0) << rb.erreurs;
    EXPECT_FALSE(ra.sortie.empty());
    EXPECT_EQ(ra.sortie, rb.sortie) << c.hors[1];
  }
}

// The drawn facets of a pass with each view value beyond its bounds are those
// of the bound.
TEST_F(OutilEntreesInvalides, BoundedViewValuesDrawAsTheirBounds) {
  struct { std::vector<std::string> hors, borne; } const cas[] = {
      {{"--azimut", "-2147483648"}, {"--azimut", "-360"}},
      {{"--azimut", "361"}, {"--azimut", "360"}},
      {{"--elevation", "-1"}, {"--elevation", "0"}},
      {{"--elevation", "2147483647"}, {"--elevation", "90"}},
      {{"--lumiere-azimut", "1000"}, {"--lumiere-azimut", "360"}},
      {{"--lumiere-elevation", "-90"}, {"--lumiere-elevation", "0"}},
      {{"--regularite", "9"}, {"--regularite", "4"}},
      {{"--regularite", "-5"}, {"--regularite", "1"}},
  };
  const std::vector<std::string> base = {"--iterations", "4", "--taille", "96x64", "--image"};
  for (const auto& c : cas) {
    std::vector<std::string> a = base, b = base;
    a.push_back(Chemin("a.png"));
    b.push_back(Chemin("b.png"));
    a.insert(a.end(), {"--journal", Chemin("a.txt")});
    b.insert(b.end(), {"--journal", Chemin("b.txt")});
    a.insert(a.end(), c.hors.begin(), c.hors.end());
    b.insert(b.end(), c.borne.begin(), c.borne.end());
    const Issue ra = Lancer(a), rb = Lancer(b);
    ASSERT_EQ(ra.code, 0) << c.hors[0] << " " << ra.erreurs;
    ASSERT_EQ(rb.code, 0) << c.borne[0] << " " << rb.erreurs;
    const std::string ja = LireFichier(Chemin("a.txt"));
    EXPECT_FALSE(ja.empty()) << c.hors[0];
    EXPECT_EQ(ja, LireFichier(Chemin("b.txt"))) << c.hors[0] << " " << c.hors[1];
  }
}

// The zoom text is read with a decimal point whatever the locale: what is no
// number, or beyond single precision, ends the pass with the error a user
// would see in the program's error box, exit 1 and no picture; 0 and -0 draw.
TEST_F(OutilEntreesInvalides, ZoomTextGivesTheErrorOrThePicture) {
  struct { std::string texte; int code; std::string message; } const cas[] = {
      {"abc", 1, "'abc' is not a valid floating point value"},
      {"", 1, "'' is not a valid floating point value"},
      {"nan", 1, "'nan' is not a valid floating point value"},
      {"inf", 1, "'inf' is not a valid floating point value"},
      {"1,5", 1, "'1,5' is not a valid floating point value"},
      {"1e39", 1, "Floating point overflow"},
      {"1.5", 0, ""},
      {"0", 0, ""},
      {"-0", 0, ""},
  };
  for (const auto& c : cas) {
    const std::string png = Chemin("z.png");
    const Issue r = Lancer({"--iterations", "4", "--taille", "64x48", "--grossissement", c.texte, "--image", png});
    EXPECT_EQ(r.code, c.code) << "'" << c.texte << "' " << r.erreurs;
    if (c.code == 0) {
      EXPECT_TRUE(Existe(png)) << c.texte;
    } else {
      EXPECT_NE(r.erreurs.find(c.message), std::string::npos) << c.texte << ": " << r.erreurs;
      EXPECT_FALSE(Existe(png)) << c.texte << ": a picture was written";
    }
    std::remove(png.c_str());
  }
}

}  // namespace
