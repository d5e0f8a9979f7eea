// SPDX-License-Identifier: MIT
// The tool's help and messages in the user's language: French (the source)
// under French and C, English under English.
#include "tests/cli/outil.h"

namespace {

// Runs the tool with --help and with faulty command lines under three locale settings, and
// compares what it prints with the wording written out here. Each run goes through Lancer, which
// takes the arguments and an env prefix and gives back the exit code, the output and the error
// text. The French wording is expected under French and under C, the English one under English, so
// a message changed in the tool has to be changed here in both languages.
class LangueOutil : public OutilEnDossier {};

constexpr const char* kFrancais = "env -u LC_ALL -u LC_MESSAGES -u LANGUAGE LANG=fr_FR.UTF-8";
// LANGUAGE=en stays set here although French is expected: under the C locale that preference must
// not switch the tool to English.
constexpr const char* kC = "env -u LC_ALL -u LC_MESSAGES LANGUAGE=en LANG=C";
constexpr const char* kAnglais = "env -u LC_ALL -u LC_MESSAGES LANGUAGE=en LANG=en_US.UTF-8";

TEST_F(LangueOutil, AideEtMessages) {
  const Issue fr = Lancer({"--help"}, kFrancais), c = Lancer({"--help"}, kC), en = Lancer({"--help"}, kAnglais);
  ASSERT_EQ(fr.code, 0);
  ASSERT_EQ(en.code, 0);
  // Comparing the whole text covers every line of the help, so the table below only needs to check
  // French and English.
  EXPECT_EQ(c.sortie, fr.sortie);
  const struct {
    const char *francais, *anglais;
  } lignes[] = {
      {"Usage : quelvan-render [OPTIONS]\n", "Usage: quelvan-render [OPTIONS]\n"},
      {"  --iterations N              nombre d'itérations, 1 à 9 ; défaut 7\n",
       "  --iterations N              number of iterations, 1 to 9; default 7\n"},
      {"                              mode de représentation ; défaut auto\n",
       "                              drawing mode; default auto\n"},
      {"  --version                   afficher la version\n", "  --version                   print the version\n"},
  };
  for (const auto& l : lignes) {
    EXPECT_NE(fr.sortie.find(l.francais), std::string::npos) << l.francais;
    EXPECT_NE(en.sortie.find(l.anglais), std::string::npos) << l.anglais;
  }
  // Every help line translated: no French word left in the English help.
  for (const char* mot : {" ; ", "défaut", " à ", "afficher"}) EXPECT_EQ(en.sortie.find(mot), std::string::npos) << mot;

  const struct {
    std::vector<std::string> arguments;
    int code;
    const char *francais, *anglais;
  } erreurs[] = {
      {{"--vue"}, 2, "quelvan-render : option inconnue --vue\n", "quelvan-render: unknown option --vue\n"},
      {{"--iterations", "x"}, 2, "quelvan-render : --iterations : « x » n'est pas un nombre entier sur 32 bits\n",
       "quelvan-render: --iterations: « x » is not a 32-bit integer\n"},
      {{}, 2,
       "quelvan-render : rien à faire (--hauteurs, --image, --empreinte, --couleurs, --normales ou --masques ; --help "
       "pour l'aide)\n",
       "quelvan-render: nothing to do (--hauteurs, --image, --empreinte, --couleurs, --normales or --masques; --help "
       "for help)\n"},
      {{"--depuis", "/absent/a.png"}, 2,
       "quelvan-render : --depuis : impossible de lire /absent/a.png : fichier ou dossier absent\n",
       "quelvan-render: --depuis: cannot read /absent/a.png: no such file or folder\n"},
  };
  for (const auto& e : erreurs) {
    // The first element spells out std::pair, which fixes the element type that the two bare
    // braced pairs convert to.
    for (const auto& [variables, attendu] : {std::pair{kFrancais, e.francais}, {kC, e.francais}, {kAnglais, e.anglais}}) {
      const Issue r = Lancer(e.arguments, variables);
      EXPECT_EQ(r.code, e.code) << variables;
      // The message must be the entire error text, final newline included, so an extra warning
      // also fails the test.
      EXPECT_EQ(r.erreurs, attendu) << variables;
    }
  }
}

}  // namespace
