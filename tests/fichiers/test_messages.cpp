// SPDX-License-Identifier: MIT
// The messages' language from the environment, and their English texts.
#include <gtest/gtest.h>

#include "fichiers/messages.h"

namespace {

struct CasLangue {
  const char *language, *lcAll, *lcMessages, *lang;
  LangueMessages attendue;
};

TEST(LangueMessages, SelonLesVariables) {
  constexpr auto fr = LangueMessages::kFrancais, en = LangueMessages::kAnglais;
  const CasLangue cas[] = {
      {nullptr, nullptr, nullptr, nullptr, fr},
      {nullptr, nullptr, nullptr, "fr_FR.UTF-8", fr},
      {nullptr, nullptr, nullptr, "en_US.UTF-8", en},
      {"en", nullptr, nullptr, "en_US.UTF-8", en},
      {nullptr, nullptr, nullptr, "C", fr},
      {nullptr, nullptr, nullptr, "C.UTF-8", fr},
      {nullptr, nullptr, nullptr, "POSIX", fr},
      // Under C, LANGUAGE is not read (as gettext does).
      {"en", nullptr, nullptr, "C", fr},
      {"en", "", "", "", fr},
      // LC_ALL, then LC_MESSAGES, then LANG.
      {nullptr, "fr_FR.UTF-8", "en_GB.UTF-8", "en_US.UTF-8", fr},
      {nullptr, nullptr, "en_GB.UTF-8", "fr_FR.UTF-8", en},
      {nullptr, "C", nullptr, "en_US.UTF-8", fr},
      {nullptr, "", nullptr, "en_US.UTF-8", en},
      // LANGUAGE's list: the first language of the two.
      {"fr:en", nullptr, nullptr, "en_US.UTF-8", fr},
      {"de:en_GB:fr", nullptr, nullptr, "de_DE.UTF-8", en},
      {"de:it", nullptr, nullptr, "de_DE.UTF-8", fr},
      {nullptr, nullptr, nullptr, "de_DE.UTF-8", fr},
      {"", nullptr, nullptr, "en_CA@euro", en},
  };
  for (const CasLangue& c : cas)
    EXPECT_EQ(LangueSelon(c.language, c.lcAll, c.lcMessages, c.lang), c.attendue)
        << (c.language ? c.language : "-") << " " << (c.lcAll ? c.lcAll : "-") << " "
        << (c.lcMessages ? c.lcMessages : "-") << " " << (c.lang ? c.lang : "-");
}

// A few messages of each kind, their reasons nested; names and numbers kept
// as they are, even where they look like our texts.
TEST(LangueMessages, TextesAnglais) {
  const struct {
    const char *francais, *anglais;
  } cas[] = {
      {"quelvan-render : option inconnue --vue", "quelvan-render: unknown option --vue"},
      {"quelvan-render : --iterations : « 1,5 » n'est pas un nombre entier sur 32 bits",
       "quelvan-render: --iterations: « 1,5 » is not a 32-bit integer"},
      {"quelvan-render : --depuis : impossible de lire /a b : c.png : son texte quelvan-parametres est refusé : la "
       "valeur de azimut= est mal codée",
       "quelvan-render: --depuis: cannot read /a b : c.png: its quelvan-parametres text is refused: the value of "
       "azimut= is badly encoded"},
      {"impossible d'écrire c'est un dossier : plus de place sur le disque",
       "cannot write c'est un dossier: no space left on the disk"},
      {"impossible d'écrire x.png : taille d'image 0x3 hors limites", "cannot write x.png: picture size 0x3 out of bounds"},
      {"impossible de lire t.png : fichier tronqué (en-tête de bloc)", "cannot read t.png: truncated file (chunk header)"},
      {"nombre d'itérations, 1 à 9 ; défaut 7", "number of iterations, 1 to 9; default 7"},
      {"Usage : quelvan-render [OPTIONS]\nConstruit un quelvan et écrit ses altitudes ou son image.\n\n",
       "Usage: quelvan-render [OPTIONS]\nBuilds a landscape and writes its heights or its picture.\n\n"},
      // Not in the catalogue: as it is (the pass's own English messages).
      {"Invalid floating point operation", "Invalid floating point operation"},
      {"", ""},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(Traduire(c.francais, LangueMessages::kAnglais), c.anglais);
    EXPECT_EQ(Traduire(c.francais, LangueMessages::kFrancais), c.francais);
  }
}

}  // namespace
