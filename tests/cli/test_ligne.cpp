// SPDX-License-Identifier: MIT
// The headless tool's option handling.
#include <gtest/gtest.h>

#include "cli/ligne.h"
#include "cli/options.h"
#include "fichiers/raison_systeme.h"
#include "fichiers/solide_stl.h"
#include "terrain/affinage.h"

namespace {
// Passes argument lists to LireLigne and checks the TLigneCommande it fills or the EErreurOption
// it throws, without running the tool. Two kinds of bad number are kept apart: a well-formed value
// outside a field's range is brought back to the nearest bound, while a malformed one is refused
// with a message naming the option. The seed, the height scale and a few others refuse values out
// of range as well. The last tests compare the help text with the field table and the constants,
// so the printed bounds cannot drift from them.
TLigneCommande Lire(std::vector<std::string> a) { return LireLigne(a); }
}  // namespace

TEST(Ligne, DefaultsAreTheDialogsInitialValues) {
  const TLigneCommande l = Lire({"--hauteurs", "-"});
  EXPECT_EQ(l.quelvan.numero, 1);
  EXPECT_EQ(l.quelvan.iter, 7);
  EXPECT_EQ(l.quelvan.altitude, 70);
  EXPECT_EQ(l.vue.regularite, 7);
  EXPECT_EQ(l.vue.azimut, 30);
  EXPECT_EQ(l.vue.lelevation, 35);
  EXPECT_TRUE(l.vue.zoomAutomatique);
  EXPECT_EQ(l.hauteurs, "-");
}

TEST(Ligne, ValuesBeyondBoundsReadAsTheDialogReadsThem) {
  // The smoothness never exceeds the iterations and follows them when it is not given: 12
  // iterations become 9, and so does reg. In the case with 8 written before 5 iterations it still
  // ends at 5, so the limit has to use the final iteration count whatever the order of the
  // options. The lowest numero is written as a subtraction because 2147483648 does not fit an int
  // before the minus sign applies.
  struct { std::vector<std::string> args; int32_t numero, iter, altitude, reg; } const cas[] = {
      {{"--iterations", "12"}, 1, 9, 70, 9},
      {{"--iterations=0"}, 1, 1, 70, 1},
      {{"--altitude", "5"}, 1, 7, 10, 7},
      {{"--altitude", "+2000"}, 1, 7, 1000, 7},
      {{"--numero", "-2147483648"}, -2147483647 - 1, 7, 70, 7},
      {{"--regularite", "8", "--iterations", "5"}, 1, 5, 70, 5},
      {{"--iterations", "5", "--regularite", "0"}, 1, 5, 70, 1},
      {{"--regularite", "3"}, 1, 7, 70, 3},
  };
  for (const auto& c : cas) {
    const TLigneCommande l = Lire(c.args);
    EXPECT_EQ(l.quelvan.numero, c.numero) << c.args[0];
    EXPECT_EQ(l.quelvan.iter, c.iter) << c.args[0];
    EXPECT_EQ(l.quelvan.altitude, c.altitude) << c.args[0];
    EXPECT_EQ(l.vue.regularite, c.reg) << c.args[0];
  }
}

TEST(Ligne, ErosionValuesBeyondBoundsReadAsTheDialogReadsThem) {
  // Each field is limited on its own: the steps to 0 to 2000, the rain to 0 to 1000 and the talus
  // to 1 to 100. The third case crosses all three bounds at once.
  struct { std::vector<std::string> args; int32_t pas, pluie, talus; } const cas[] = {
      {{}, 0, 50, 24},
      {{"--erosion", "5000"}, 2000, 50, 24},
      {{"--erosion", "-3", "--pluie", "1001", "--talus", "0"}, 0, 1000, 1},
      {{"--erosion=7", "--pluie", "-1", "--talus", "101"}, 7, 0, 100},
  };
  for (const auto& c : cas) {
    const TLigneCommande l = Lire(c.args);
    EXPECT_EQ(l.erosion.pas, c.pas);
    EXPECT_EQ(l.erosion.pluie, c.pluie);
    EXPECT_EQ(l.erosion.talus, c.talus);
  }
}

TEST(Ligne, GraineTakesTheWholeUnsigned32BitRange) {
  EXPECT_FALSE(Lire({}).vue.graine.has_value());  // the construction's state
  // An empty optional is not equal to 0u, so this also shows that a seed of 0 counts as given and
  // is not confused with no seed.
  EXPECT_EQ(Lire({"--graine", "0"}).vue.graine, 0u);
  EXPECT_EQ(Lire({"--graine=4294967295"}).vue.graine, 4294967295u);
  // Signs as every other whole-number option takes them.
  EXPECT_EQ(Lire({"--graine", "+5"}).vue.graine, 5u);
  // Minus zero is a valid unsigned value although -1 is refused in MalformedInputNamesTheOption,
  // so the sign alone is no ground for refusal.
  EXPECT_EQ(Lire({"--graine", "-0"}).vue.graine, 0u);
  EXPECT_EQ(Lire({"--graine", "+4294967295"}).vue.graine, 4294967295u);
  EXPECT_EQ(Lire({"--numero", "-0"}).quelvan.numero, 0);
}

// Every whole-number option reads the same texts the same way and quotes a
// refused one the same way: control bytes escaped, a long value cut at
// kCitationMax characters with "…" (a million digits make no megabyte
// message), a UTF-8 character never split.
TEST(Ligne, WholeNumberOptionsShareOneReaderAndOneQuotation) {
  const std::string chiffres(1000000, '7');
  // The first é is character number kCitationMax and takes two bytes. A limit counted in bytes
  // would split it; counted in characters, it is kept whole and only the second é gives way to the
  // "…".
  const std::string accents = std::string(kCitationMax - 1, '1') + "éé";
  struct { std::string valeur, cite; } const cas[] = {
      {"\x1B[31m1", "« \\x1B[31m1 »"},
      {"1\n", "« 1\\x0A »"},
      {"+-1", "« +-1 »"},
      {"-+1", "« -+1 »"},
      {"--1", "« --1 »"},
      {chiffres, "« " + chiffres.substr(0, kCitationMax) + "… »"},
      {accents, "« " + std::string(kCitationMax - 1, '1') + "é… »"},
  };
  for (const char* option : {"numero", "iterations", "altitude", "azimut", "elevation", "niveau-mer", "regularite",
                             "lumiere-azimut", "lumiere-elevation", "affinage", "socle", "graine"})
    for (const auto& c : cas) {
      try {
        Lire({std::string("--") + option, c.valeur});
        ADD_FAILURE() << option << " accepted " << c.cite;
      } catch (const EErreurOption& e) {
        const std::string message = e.what();
        // The space after the quotation belongs to the prefix, so nothing may stand between the
        // closing mark and the reason.
        EXPECT_EQ(message.rfind(std::string("--") + option + " : " + c.cite + " ", 0), 0u) << message.substr(0, 200);
        // This counts bytes, not characters, and above all catches the million digits being copied
        // into the message.
        EXPECT_LT(message.size(), 250u) << option;
      }
    }
}

TEST(Ligne, MalformedInputNamesTheOption) {
  // mot is the option the message has to name. When two outputs point to one file it is the later
  // option, and "./a.png" counts as the same file as "a.png". The scale cases 0.009999 and
  // 100.000001 keep to six decimal places, so they fail on the range alone, while 0.1234567 is
  // within the range and fails on its seventh place.
  struct { std::vector<std::string> args; std::string mot; } const cas[] = {
      {{"--numero", "abc"}, "--numero"},
      {{"--numero", "2147483648"}, "--numero"},
      {{"--numero", "1.5"}, "--numero"},
      {{"--numero", ""}, "--numero"},
      {{"--numero", "+-3"}, "--numero"},
      {{"--iterations"}, "--iterations"},
      {{"--altitude", " 70"}, "--altitude"},
      {{"--inconnue", "1"}, "--inconnue"},
      {{"seul"}, "seul"},
      {{"--mode", "vue"}, "--mode"},
      {{"--taille", "10"}, "--taille"},
      {{"--taille", "0x10"}, "--taille"},
      {{"--help=oui"}, "--help"},
      {{"--graine", "-1"}, "--graine"},
      {{"--graine", "+-1"}, "--graine"},
      {{"--graine", "4294967296"}, "--graine"},
      {{"--graine", ""}, "--graine"},
      {{"--graine", "0x10"}, "--graine"},
      {{"--echelle-hauteur", "0"}, "--echelle-hauteur"},
      {{"--echelle-hauteur", "0.009999"}, "--echelle-hauteur"},  // below the bound
      {{"--echelle-hauteur", "100.000001"}, "--echelle-hauteur"},
      {{"--echelle-hauteur", "0.1234567"}, "--echelle-hauteur"},  // a seventh place
      {{"--echelle-hauteur", "1e-1"}, "--echelle-hauteur"},
      {{"--echelle-hauteur", ".5"}, "--echelle-hauteur"},
      {{"--echelle-hauteur", "1."}, "--echelle-hauteur"},
      {{"--echelle-hauteur", "-1"}, "--echelle-hauteur"},
      {{"--echelle-hauteur", "0,5"}, "--echelle-hauteur"},
      {{"--echelle-hauteur", ""}, "--echelle-hauteur"},
      {{"--echelle-hauteur", "00000001"}, "--echelle-hauteur"},
      {{"--tour", "1", "--image", "t.png"}, "--tour"},
      {{"--tour", "361", "--image", "t.png"}, "--tour"},
      {{"--tour", "x", "--image", "t.png"}, "--tour"},
      {{"--tour", "8"}, "--tour"},  // no picture to hold the frames
      {{"--tour", "8", "--image", "t.png", "--journal", "j.txt"}, "--journal"},
      {{"--couleurs", "c.jpg"}, "--couleurs"},
      {{"--normales", ""}, "--normales"},
      {{"--masques", "m"}, "--masques"},
      {{"--image", "a.png", "--couleurs", "./a.png"}, "--couleurs"},  // one file, two outputs
      {{"--normales", "n.png", "--masques", "n.png"}, "--masques"},
      {{"--erosion", "1.5"}, "--erosion"},
      {{"--pluie", "x"}, "--pluie"},
      {{"--talus", ""}, "--talus"},
  };
  for (const auto& c : cas) {
    try {
      Lire(c.args);
      ADD_FAILURE() << "accepted " << c.args[0];
    } catch (const EErreurOption& e) {
      EXPECT_NE(std::string(e.what()).find(c.mot), std::string::npos) << e.what();
    }
  }
}

TEST(Ligne, HelpListsEveryOption) {
  const std::string aide = AideLigne();
  for (const char* o : {"--numero", "--iterations", "--altitude", "--hauteurs", "--image", "--mode", "--dessin",
                        "--grossissement", "--mer", "--niveau-mer", "--regularite", "--lumiere-azimut",
                        "--lumiere-elevation", "--taille", "--graine", "--help", "--version"})
    EXPECT_NE(aide.find(o), std::string::npos) << o;
}

// Each field's help gives the bounds and the initial value of the field
// table the dialogs and the parser read: a bound changed there shows here.
TEST(Ligne, HelpGivesTheFieldTablesBoundsAndDefaults) {
  // bornes selects the check: null for a field without bounds, an empty string for a range and
  // default taken from the table, and other text for an upper bound given in words.
  struct { const char* option; TChamp champ; const char* bornes; } const cas[] = {
      {"numero", champs::kNumero, nullptr},
      {"iterations", champs::kIter, ""},
      {"altitude", champs::kAltitude, ""},
      {"azimut", champs::kAzimut, ""},
      {"elevation", champs::kElevation, ""},
      {"niveau-mer", champs::kNiveauMer, nullptr},
      {"regularite", champs::kRegularite, " au nombre d'itérations ; défaut le nombre d'itérations"},
      {"lumiere-azimut", champs::kLazimut, ""},
      {"lumiere-elevation", champs::kLelevation, ""},
      {"erosion", champs::kErosion, ""},
      {"pluie", champs::kPluie, ""},
      {"talus", champs::kTalus, ""},
  };
  const std::string aide = AideLigne();
  for (const auto& c : cas) {
    // The line start before the name and the space after it make the match exact: "azimut" cannot
    // be found inside "--lumiere-azimut".
    const size_t debut = aide.find(std::string("\n  --") + c.option + " ");
    ASSERT_NE(debut, std::string::npos) << c.option;
    // Takes the entry from just after its newline up to the next option, so continuation lines,
    // which are indented further, stay in it. For the last option the inner find returns npos; the
    // length is then huge and substr stops at the end of the text.
    const std::string texte = aide.substr(debut + 1, aide.find("\n  --", debut + 1) - debut - 1);
    const std::string min = std::to_string(c.champ.min), max = std::to_string(c.champ.max);
    const std::string defaut = "défaut " + std::to_string(c.champ.initial);
    if (c.bornes == nullptr) {  // unbounded: no range, the initial value
      EXPECT_FALSE(c.champ.Borne()) << c.option;
      EXPECT_EQ(texte.find(" à "), std::string::npos) << texte;
      EXPECT_TRUE(texte.ends_with(" ; " + defaut)) << texte;
    } else if (*c.bornes) {  // the lower bound, the upper bound in words
      // For regularite the entry has to end with the table's minimum followed by the words, since
      // its maximum depends on another option.
      EXPECT_TRUE(texte.ends_with(", " + min + c.bornes)) << texte;
    } else {
      // For the iterations this expects the entry to end with ", 1 à 9 ; défaut 7". A field whose
      // bound changes in the table without the help following fails here.
      EXPECT_TRUE(texte.ends_with(", " + min + " à " + max + " ; " + defaut)) << texte;
    }
  }
  // The tool's own bounds, beside the table's.
  const struct {
    const char* option;
    std::string bornes;
  } propres[] = {
      {"taille", "1 à " + std::to_string(kTailleImageMax) + " chacune ; défaut 591x441"},
      {"affinage", "0 à " + std::to_string(kAffinageMax) + " : "},
      {"socle", "1 à " + std::to_string(kSocleMax) + " ; "},
  };
  for (const auto& c : propres) {
    const size_t debut = aide.find(std::string("\n  --") + c.option + " ");
    ASSERT_NE(debut, std::string::npos) << c.option;
    // Searches inside the entry instead of at its end, because the bounds of affinage and socle
    // are followed by more text.
    EXPECT_NE(aide.substr(debut, aide.find("\n  --", debut + 1) - debut).find(c.bornes), std::string::npos) << c.option;
  }
}
