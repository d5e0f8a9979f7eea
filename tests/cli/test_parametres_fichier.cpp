// SPDX-License-Identifier: MIT
// The parameter text of written files and the check value of the heights.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../terrain/depart.h"
#include "cli/ligne.h"
#include "fichiers/empreinte.h"
#include "fichiers/parametres_fichier.h"
#include "fichiers/raison_systeme.h"
#include "terrain/parametres.h"

namespace {

// Files written before the export keys end at taille=.
const std::string Ancien =
    "numero=1 iterations=7 altitude=70 mode=quelvan dessin=auto azimut=30 elevation=30 grossissement=auto "
    "mer=oui niveau-mer=0 regularite=7 lumiere-azimut=0 lumiere-elevation=35 taille=591x441";
// Files written before the height scale, or at the scale 1, end at socle=.
const std::string Unite = Ancien + " affinage=0 socle=auto";
const std::string Defaut = Unite + " echelle-hauteur=0.1";

}  // namespace

TEST(TexteParametres, EveryValueComesBackAsTheCommandLineGaveIt) {
  const std::vector<std::vector<std::string>> lignes = {
      {},
      {"--numero", "-2147483648", "--iterations", "9", "--altitude", "1000", "--mode", "carte", "--dessin",
       "lignes", "--azimut", "-360", "--elevation", "0", "--grossissement", "2.5", "--mer", "non", "--niveau-mer",
       "2147483647", "--regularite", "4", "--lumiere-azimut", "360", "--lumiere-elevation", "90", "--taille",
       "1x8192"},
      {"--grossissement", " -1.5E+3 "},  // spaces, signs and case survive
      {"--grossissement", "0"},
      {"--dessin", "points", "--iterations", "2"},
      {"--affinage", "3", "--socle", "1000000"},
      {"--affinage", "1", "--socle", "1", "--socle", "auto"},
      {"--graine", "0"},
      {"--graine", "4294967295", "--mer", "non"},
      {"--echelle-hauteur", "1"},
      {"--echelle-hauteur", "0.01", "--graine", "5"},
      {"--echelle-hauteur", "100"},
      {"--echelle-hauteur", "0.123456"},
      {"--echelle-hauteur", "2.50"},
      {"--erosion", "1"},
      {"--erosion", "2000", "--pluie", "0", "--talus", "100", "--graine", "7"},
  };
  EXPECT_EQ(TexteParametres(LireLigne({})), Defaut);
  for (const auto& a : lignes) {
    const TLigneCommande l = LireLigne(a);
    const std::string texte = TexteParametres(l);
    for (const unsigned char c : texte) EXPECT_TRUE(c >= ' ' && c < 0x7F) << texte;
    TLigneCommande lu;
    lu.hauteurs = "garde.pgm";
    ASSERT_TRUE(LireTexteParametres(texte, lu)) << texte;
    EXPECT_EQ(TexteParametres(lu), texte);
    EXPECT_EQ(lu.vue.grossissement, l.vue.zoomAutomatique ? "1" : l.vue.grossissement);
    EXPECT_EQ(lu.hauteurs, "garde.pgm");  // outputs are not parameters
    EXPECT_EQ(lu.affinage, l.affinage);
    EXPECT_EQ(lu.socle, l.socle);
    EXPECT_EQ(lu.vue.graine, l.vue.graine);
    EXPECT_EQ(lu.echelleHauteur, l.echelleHauteur) << texte;
    EXPECT_EQ(lu.erosion.pas, l.erosion.pas);
    EXPECT_EQ(lu.erosion.pluie, l.erosion.pluie);
    EXPECT_EQ(lu.erosion.talus, l.erosion.talus);
  }
  // Without erosion its knobs are not recorded: the text is as it always was.
  EXPECT_EQ(TexteParametres(LireLigne({"--erosion", "0", "--pluie", "300", "--talus", "2"})), Defaut);
  EXPECT_EQ(TexteParametres(LireLigne({"--erosion", "40"})), Unite + " erosion=40 pluie=50 talus=24 echelle-hauteur=0.1");
}

// The scale 1 is the one of every file made before the key came: it is not
// written, and a text without it reads as 1, not as today's default.
TEST(TexteParametres, TextsWithoutTheHeightScaleReadBackAtScaleOne) {
  EXPECT_EQ(TexteParametres(LireLigne({"--echelle-hauteur", "1"})), Unite);
  EXPECT_EQ(TexteParametres(LireLigne({"--echelle-hauteur", "2.50"})), Unite + " echelle-hauteur=2.5");
  for (const std::string& texte : {Ancien, Unite, Unite + " graine=3"}) {
    TLigneCommande lu;
    ASSERT_TRUE(LireTexteParametres(texte, lu)) << texte;
    EXPECT_EQ(lu.echelleHauteur, kEchelleUnite) << texte;
  }
  TLigneCommande lu;
  ASSERT_TRUE(LireTexteParametres(Unite + " echelle-hauteur=0.05 graine=3 incomplet=oui", lu));
  EXPECT_EQ(lu.echelleHauteur.millioniemes, 50000);
  EXPECT_EQ(lu.vue.graine, 3u);
}

TEST(TexteParametres, OlderTextsReadBackWithoutRefinementAndWithTheAutomaticBase) {
  TLigneCommande l;
  l.affinage = 2;
  l.socle = 9;
  ASSERT_TRUE(LireTexteParametres(Ancien, l));
  EXPECT_EQ(l.affinage, 0);
  EXPECT_EQ(l.socle, 0);
  EXPECT_EQ(l.vue.largeur, 591);
  EXPECT_EQ(TexteParametres(l), Unite);
}

// The random state and the mark of a pass cut short come last, each only
// where the values hold it.
TEST(TexteParametres, GraineAndIncompleteMarkComeLast) {
  TLigneCommande l = LireLigne({"--graine", "2445335050"});
  EXPECT_EQ(TexteParametres(l), Defaut + " graine=2445335050");
  l.vue.incomplet = true;
  EXPECT_EQ(TexteParametres(l), Defaut + " graine=2445335050 incomplet=oui");
  TLigneCommande lu;
  ASSERT_TRUE(LireTexteParametres(Defaut + " graine=2445335050 incomplet=oui", lu));
  EXPECT_EQ(lu.vue.graine, 2445335050u);
  EXPECT_TRUE(lu.vue.incomplet);
  ASSERT_TRUE(LireTexteParametres(Defaut + " incomplet=oui", lu));
  EXPECT_FALSE(lu.vue.graine.has_value());
  EXPECT_TRUE(lu.vue.incomplet);
  // The map's colour range between them, read back to the same floats.
  l.vue.etendueCarte = TEtendueCarte{-0.0f, -123.456f};
  const std::string avecEtendue = Defaut + " graine=2445335050 etendue-carte=-0,-123.456 incomplet=oui";
  EXPECT_EQ(TexteParametres(l), avecEtendue);
  ASSERT_TRUE(LireTexteParametres(avecEtendue, lu));
  ASSERT_TRUE(lu.vue.etendueCarte.has_value());
  EXPECT_TRUE(std::signbit(lu.vue.etendueCarte->haut));
  EXPECT_EQ(lu.vue.etendueCarte->bas, -123.456f);
  for (const float v : {1e-30f, 3.4e38f, 0.1f, -1024.5f, 16777215.0f}) {
    l.vue.etendueCarte = TEtendueCarte{v, -v};
    ASSERT_TRUE(LireTexteParametres(TexteParametres(l), lu)) << v;
    EXPECT_EQ(lu.vue.etendueCarte, l.vue.etendueCarte) << v;
  }
  ASSERT_TRUE(LireTexteParametres(Defaut, lu));  // a file from before either existed
  EXPECT_FALSE(lu.vue.etendueCarte.has_value());
  EXPECT_FALSE(lu.vue.graine.has_value());
  EXPECT_FALSE(lu.vue.incomplet);
}

TEST(TexteParametres, AnythingButOurOwnTextIsRefusedAndChangesNothing) {
  const auto remplacer = [](std::string de, std::string par) {
    std::string s = Defaut;
    s.replace(s.find(de), de.size(), par);
    return s;
  };
  const std::string cas[] = {
      "",
      " ",
      Defaut + " ",
      " " + Defaut,
      Defaut + " hauteurs=x.pgm",
      Ancien.substr(0, Ancien.size() - 4),  // "taille=591"
      remplacer("iterations=7", "iterations=12"),      // out of bounds: not ours
      remplacer("iterations=7", "iterations=+7"),
      remplacer("iterations=7", "iterations=07"),
      remplacer("numero=1", "numero=99999999999"),
      remplacer("regularite=7", "regularite=8"),       // beyond the iteration count
      remplacer("mode=quelvan", "mode=Quelvan"),
      remplacer("azimut=30 elevation", "elevation=30 azimut"),
      remplacer("altitude=70 ", "altitude=70  "),
      remplacer("altitude=70 ", "altitude=70\t"),
      remplacer("grossissement=auto", "grossissement=%4"),
      remplacer("grossissement=auto", "grossissement=%zz"),
      remplacer("grossissement=auto", "grossissement=1%2e5"),  // lower-case hexadecimal
      remplacer("grossissement=auto", "grossissement=a=b"),
      remplacer("taille=591x441", "taille=0x441"),
      remplacer("taille=591x441", "taille=591x"),
      remplacer("numero=1", std::string("numero=1\0", 9)),
      remplacer("numero=", "depuis=x.png numero="),
      remplacer("mer=oui", "mer"),
      remplacer("affinage=0", "affinage=4"),      // out of range: refused, not cut
      remplacer("affinage=0", "affinage=-1"),
      remplacer("affinage=0 ", ""),
      remplacer("socle=auto", "socle=0"),
      remplacer("socle=auto", "socle=1000001"),
      remplacer("socle=auto", "socle=Auto"),
      remplacer(" socle=auto", ""),
      Ancien + " socle=auto",
      Ancien + " affinage=0 socle=auto affinage=0",
      remplacer("grossissement=auto", "grossissement=abc"),   // the zoom is checked as on the command line
      remplacer("grossissement=auto", "grossissement=1%2C5"),
      remplacer("grossissement=auto", "grossissement=1e39"),
      remplacer("grossissement=auto", "grossissement=AUTO"),
      remplacer("grossissement=auto", "grossissement=1%002"),
      Defaut + " graine=",
      Defaut + " graine=-1",
      Defaut + " graine=+1",
      Defaut + " graine=01",
      Defaut + " graine=4294967296",
      Defaut + " graine=1 graine=1",
      Defaut + " incomplet=oui graine=1",
      Defaut + " incomplet=non",
      Defaut + " incomplet=",
      Defaut + " incomplet=oui incomplet=oui",
      Defaut + " graine=1 ",
      Defaut + " autre=1",
      Unite + " echelle-hauteur=1",       // never written: the scale 1 has no key
      Unite + " echelle-hauteur=0.10",    // not as the tool writes it
      Unite + " echelle-hauteur=0.001",   // out of bounds
      Unite + " echelle-hauteur=100.5",
      Unite + " echelle-hauteur=1e-1",
      Unite + " echelle-hauteur=.5",
      Unite + " echelle-hauteur=-0.1",
      Unite + " echelle-hauteur=",
      Defaut + " echelle-hauteur=0.1",
      Unite + " graine=1 echelle-hauteur=0.1",
      Ancien + " echelle-hauteur=0.1",
      Ancien + " graine=1",
      Unite + " erosion=0 pluie=50 talus=24",  // no steps: never written
      Unite + " pluie=50 talus=24",
      Unite + " erosion=10",
      Unite + " erosion=10 talus=24 pluie=50",
      Unite + " erosion=2001 pluie=50 talus=24",  // out of bounds
      Unite + " erosion=10 pluie=50 talus=0",
      Unite + " graine=1 erosion=10 pluie=50 talus=24",
      Ancien + " erosion=10 pluie=50 talus=24",
      Unite + " echelle-hauteur=0.1 erosion=10 pluie=50 talus=24",  // the erosion comes first
      Defaut + " etendue-carte=",             // the map's range: two finite floats as written
      Defaut + " etendue-carte=1",
      Defaut + " etendue-carte=1,",
      Defaut + " etendue-carte=,1",
      Defaut + " etendue-carte=1,2,3",
      Defaut + " etendue-carte=1.0,2",        // not the shortest text
      Defaut + " etendue-carte=+1,2",
      Defaut + " etendue-carte=nan,2",
      Defaut + " etendue-carte=inf,2",
      Defaut + " etendue-carte=1e39,2",
      Defaut + " etendue-carte=1%2C2",
      Defaut + " etendue-carte=1,2 graine=1",  // after the random state
      Defaut + " incomplet=oui etendue-carte=1,2",
      Defaut + " etendue-carte=1,2 etendue-carte=1,2",
      Ancien + " etendue-carte=1,2",
  };
  for (const std::string& texte : cas) {
    TLigneCommande l;
    l.quelvan.numero = 42;
    EXPECT_FALSE(LireTexteParametres(texte, l)) << texte;
    EXPECT_EQ(l.quelvan.numero, 42);
  }
}

// A refused text says what was wrong, control bytes escaped, as the command
// line would have said it.
TEST(TexteParametres, RefusalSaysWhy) {
  const auto remplacer = [](std::string de, std::string par) {
    std::string s = Defaut;
    s.replace(s.find(de), de.size(), par);
    return s;
  };
  struct { std::string texte, raison; } const cas[] = {
      {remplacer("grossissement=auto", "grossissement=1%002"), "--grossissement : « 1\\x002 »"},
      {remplacer("grossissement=auto", "grossissement=1e39"), "--grossissement : « 1e39 » dépasse"},
      {remplacer("azimut=30 elevation", "elevation=30 azimut"), "azimut="},
      {remplacer("grossissement=auto", "grossissement=%zz"), "grossissement= est mal codée"},
      {remplacer("iterations=7", "iterations=12"), "hors de ses bornes"},
      {remplacer("mode=quelvan", "mode=Quelvan"), "--mode : « Quelvan »"},
      {"", "numero="},
      // A hostile value is quoted cut short, whichever check refuses it.
      {Defaut + " graine=" + std::string(1000000, '9'), "--graine : « " + std::string(kCitationMax, '9') + "… »"},
      {Defaut + " cle=" + std::string(1000000, 'x'), "« cle=" + std::string(kCitationMax - 4, 'x') + "… » ne fait"},
      {Defaut + " cle=\x1B", "« cle=\\x1B » ne fait"},
  };
  for (const auto& c : cas) {
    TLigneCommande l;
    std::string raison;
    EXPECT_FALSE(LireTexteParametres(c.texte, l, &raison)) << c.texte;
    EXPECT_NE(raison.find(c.raison), std::string::npos) << c.texte.substr(0, 300) << " : " << raison.substr(0, 300);
    EXPECT_LT(raison.size(), 300u);
  }
}

TEST_F(DepuisDemarrage, EmpreinteIsFnv1a64OfTheWholeHeightsLittleEndian) {
  // Landscape 1, one iteration, altitude 70: rows (0 5 0) (-7 2 -4) (0 -3 0),
  // hashed by an independent FNV-1a over the int32 bytes.
  CommandeConstruction({1, 1, 70});
  EXPECT_EQ(TexteEmpreinte(EmpreinteAltitudes()), "7fc821706c31d8e9");
  Altitudes[0][0] = -0.0f;  // the sign of a zero is not a height
  EXPECT_EQ(TexteEmpreinte(EmpreinteAltitudes()), "7fc821706c31d8e9");
  Altitudes[3][3] = 99.0f;  // outside the landscape in use
  EXPECT_EQ(TexteEmpreinte(EmpreinteAltitudes()), "7fc821706c31d8e9");
  Altitudes[2][2] = 1.0f;
  EXPECT_NE(TexteEmpreinte(EmpreinteAltitudes()), "7fc821706c31d8e9");
  EXPECT_EQ(TexteEmpreinte(0xABCull), "0000000000000abc");
}

TEST(TextesImage, HoldTheParametersTheCheckValueAndTheProgram) {
  ReinitialiserTerrain();
  CommandeConstruction({1, 1, 70});
  const auto textes = TextesImage(LireLigne({"--iterations", "1"}));
  ASSERT_EQ(textes.size(), 3u);
  EXPECT_EQ(textes[0].cle, "quelvan-parametres");
  EXPECT_EQ(textes[1].cle, "quelvan-empreinte");
  EXPECT_EQ(textes[1].valeur, "7fc821706c31d8e9");
  EXPECT_EQ(textes[2].valeur, "quelvan-render " QUELVAN_VERSION);
}
