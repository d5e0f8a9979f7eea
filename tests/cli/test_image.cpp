// SPDX-License-Identifier: MIT
// The headless tool's pictures: exit statuses, image size, and the same pixels as a pass in process.
#include <gtest/gtest.h>
#include <png.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "terrain/alea.h"
#include "terrain/parametres.h"
#include "tests/cli/outil.h"
#include "tests/render/faux_vue.h"

namespace {

namespace fs = std::filesystem;

using Outil = OutilEnDossier;

struct Image {
  int largeur = 0;
  int hauteur = 0;
  std::vector<TColor> pixels;  // red + 256 green + 65536 blue
};

Image LirePng(const std::string& chemin) {
  png_image lu{};
  lu.version = PNG_IMAGE_VERSION;
  Image image;
  if (!png_image_begin_read_from_file(&lu, chemin.c_str())) return image;
  lu.format = PNG_FORMAT_RGB;
  std::vector<png_byte> octets(PNG_IMAGE_SIZE(lu));
  if (!png_image_finish_read(&lu, nullptr, octets.data(), 0, nullptr)) return image;
  image.largeur = static_cast<int>(lu.width);
  image.hauteur = static_cast<int>(lu.height);
  for (size_t i = 0; i + 2 < octets.size(); i += 3)
    image.pixels.push_back(octets[i] + 256u * octets[i + 1] + 65536u * octets[i + 2]);
  return image;
}

TEST_F(Outil, BadViewValuesExitWith2AndWriteNothing) {
  struct { std::vector<std::string> args; std::string mot; } const cas[] = {
      {{"--azimut", "abc"}, "--azimut"},
      {{"--elevation", "1.5"}, "--elevation"},
      {{"--dessin", "cubes"}, "--dessin"},
      {{"--mer", "peut-être"}, "--mer"},
      {{"--taille", "0x441"}, "--taille"},
      {{"--niveau-mer", "99999999999"}, "--niveau-mer"},
  };
  for (const auto& c : cas) {
    std::vector<std::string> a = c.args;
    a.insert(a.end(), {"--image", Chemin("vue.png")});
    const Issue s = Lancer(a);
    EXPECT_EQ(s.code, 2) << c.mot;
    EXPECT_NE(s.erreurs.find(c.mot), std::string::npos) << s.erreurs;
    EXPECT_FALSE(fs::exists(Chemin("vue.png"))) << c.mot;
  }
}

TEST_F(Outil, ImageNameMustEndInPng) {
  for (const std::string nom : {"vue.jpg", "vue", "vue.png.txt", "vuepng"}) {
    const Issue s = Lancer({"--image", Chemin(nom)});
    EXPECT_EQ(s.code, 2) << nom;
    EXPECT_NE(s.erreurs.find("--image"), std::string::npos) << s.erreurs;
    EXPECT_FALSE(fs::exists(Chemin(nom))) << nom;
  }
}

// A zoom the pass could not read is refused with the other options, before
// the landscape is built or any file written.
TEST_F(Outil, ZoomThePassCouldNotReadExitsWith2AndWritesNothing) {
  struct { std::vector<std::string> args; std::string message; } const cas[] = {
      {{"--grossissement", "abc"}, "« abc » n'est ni auto ni un nombre réel"},
      {{"--grossissement", "abc", "--mode", "carte"}, "« abc » n'est ni auto ni un nombre réel"},
      // The command line's decimal separator is '.', whatever the locale.
      {{"--grossissement", "1,5"}, "« 1,5 » n'est ni auto ni un nombre réel"},
      {{"--grossissement", "1e39"}, "« 1e39 » dépasse les réels simple précision"},
  };
  for (const auto& c : cas) {
    std::vector<std::string> a = c.args;
    a.insert(a.end(), {"--image", Chemin("vue.png"), "--journal", Chemin("vue.txt")});
    const Issue s = Lancer(a);
    EXPECT_EQ(s.code, 2) << c.message;
    EXPECT_EQ(s.erreurs, "quelvan-render : --grossissement : " + c.message +
                             (c.message.find("dépasse") == std::string::npos
                                  ? " (chiffres, un point décimal, un exposant facultatif)\n"
                                  : "\n"));
    EXPECT_FALSE(fs::exists(Chemin("vue.png"))) << c.message;
    EXPECT_FALSE(fs::exists(Chemin("vue.txt"))) << c.message;
  }
}

TEST_F(Outil, PictureHasTheSizeAsked) {
  struct { std::string taille; int largeur, hauteur; std::vector<std::string> mode; } const cas[] = {
      {"200x150", 200, 150, {}},
      {"1x1", 1, 1, {}},
      {"640x37", 640, 37, {"--mode", "carte"}},
      {"", 591, 441, {"--dessin", "points"}},
  };
  for (const auto& c : cas) {
    std::vector<std::string> a = {"--iterations", "4", "--image", Chemin("vue.png")};
    if (!c.taille.empty()) a.insert(a.end(), {"--taille", c.taille});
    a.insert(a.end(), c.mode.begin(), c.mode.end());
    ASSERT_EQ(Lancer(a).code, 0) << c.taille;
    const Image image = LirePng(Chemin("vue.png"));
    EXPECT_EQ(image.largeur, c.largeur) << c.taille;
    EXPECT_EQ(image.hauteur, c.hauteur) << c.taille;
    fs::remove(Chemin("vue.png"));
  }
}

// The tool must show exactly what the window shows after "&Construction"
// from start-up with the dialogs' initial values, whichever renderer draws.
TEST_F(Outil, DefaultPictureIsTheWindowsPicture) {
  struct { std::vector<std::string> args; bool modeQuelvan; TModeDessin mode; } const cas[] = {
      {{}, true, TModeDessin::Auto},
      {{"--mode", "carte"}, false, TModeDessin::Auto},
      {{"--dessin", "points"}, true, TModeDessin::Points},
      {{"--dessin", "lignes"}, true, TModeDessin::Lignes},
  };
  for (const auto& c : cas) {
    const std::string nom = c.args.empty() ? "défauts" : c.args[1];
    std::vector<std::string> a = c.args;
    a.insert(a.end(), {"--image", Chemin("vue.png")});
    ASSERT_EQ(Lancer(a).code, 0) << nom;
    const Image outil = LirePng(Chemin("vue.png"));

    ReinitialiserTerrain();
    Interrompu = false;
    FausseSource dialogues;  // as designed
    dialogues.modeQuelvan = c.modeQuelvan;
    dialogues.mode = c.mode;
    FauxHote fenetre(591, 441);
    TRendu rendu(dialogues, fenetre);
    FinConstruction = [&rendu] { rendu.Dessiner(); };
    CommandeConstruction(ValeursQuelvan{});
    FinConstruction = nullptr;

    ASSERT_EQ(outil.largeur, 591) << nom;
    ASSERT_EQ(outil.hauteur, 441) << nom;
    ASSERT_EQ(outil.pixels.size(), fenetre.image.size()) << nom;
    size_t differents = 0;
    size_t dessines = 0;  // not a blank picture that would match anything
    for (size_t i = 0; i < outil.pixels.size(); ++i) {
      differents += outil.pixels[i] != fenetre.image[i];
      dessines += outil.pixels[i] != clBlack;
    }
    EXPECT_EQ(differents, 0u) << nom;
    EXPECT_GT(dessines, 5000u) << nom;
    fs::remove(Chemin("vue.png"));
  }
}

// The sea's colours come from the random source: --graine starts the pass
// from the state given, and a picture records the state its pass began with,
// so that --depuis draws the same sea again.
TEST_F(Outil, GraineSetsTheSeaAndEveryPictureRecordsIt) {
  const auto vue = [this](const std::string& nom, std::vector<std::string> plus) {
    std::vector<std::string> a = {"--iterations", "5", "--niveau-mer", "20", "--taille", "120x90",
                                  "--image", Chemin(nom)};
    a.insert(a.end(), plus.begin(), plus.end());
    return Lancer(a).code;
  };
  ASSERT_EQ(vue("defaut.png", {}), 0);
  ASSERT_EQ(vue("g1.png", {"--graine", "1"}), 0);
  ASSERT_EQ(vue("g1bis.png", {"--graine", "1"}), 0);
  ASSERT_EQ(Lancer({"--depuis", Chemin("g1.png"), "--image", Chemin("depuis.png")}).code, 0);
  const Image defaut = LirePng(Chemin("defaut.png"));
  const Image g1 = LirePng(Chemin("g1.png"));
  ASSERT_FALSE(g1.pixels.empty());
  EXPECT_NE(g1.pixels, defaut.pixels);  // another sea
  EXPECT_EQ(LirePng(Chemin("g1bis.png")).pixels, g1.pixels);
  EXPECT_EQ(LirePng(Chemin("depuis.png")).pixels, g1.pixels);
  EXPECT_EQ(LireFichier(Chemin("depuis.png")), LireFichier(Chemin("g1.png")));
  // Only the sea differs: no blue pixel means no difference.
  for (size_t i = 0; i < g1.pixels.size(); ++i)
    if (g1.pixels[i] != defaut.pixels[i]) {
      EXPECT_EQ(g1.pixels[i] & 0xFFFFu, 0u) << i;
    }

  // Without --graine the state recorded is the one the construction leaves.
  ReinitialiserTerrain();
  CommandeConstruction({1, 5, 70});
  EXPECT_NE(LireFichier(Chemin("defaut.png")).find("graine=" + std::to_string(Graine)), std::string::npos);
  EXPECT_NE(LireFichier(Chemin("g1.png")).find("graine=1"), std::string::npos);
}

}  // namespace

// The erosion's progress goes to standard error on a terminal only: a file
// or a pipe gets nothing but what was asked for.
TEST_F(Outil, ErosionShowsItsStepsOnATerminalOnly) {
  const Issue fichier = Lancer({"--erosion", "3", "--empreinte"});
  ASSERT_EQ(fichier.code, 0) << fichier.erreurs;
  EXPECT_EQ(fichier.erreurs, "");
  EXPECT_EQ(fichier.sortie.size(), 17u);
  // script(1) gives the tool a terminal for both outputs.
  const std::string commande = "script -qec \"'" QUELVAN_RENDER "' --erosion 3 --empreinte\" /dev/null >'" +
                               Chemin("terminal") + "' 2>&1";
  ASSERT_EQ(std::system(commande.c_str()), 0);
  const std::string terminal = LireFichier(Chemin("terminal"));
  EXPECT_NE(terminal.find("\rquelvan-render : érosion 1/3\rquelvan-render : érosion 2/3\r"
                          "quelvan-render : érosion 3/3\r\n"),
            std::string::npos)
      << terminal;
  EXPECT_NE(terminal.find(fichier.sortie.substr(0, 16)), std::string::npos) << terminal;
}
