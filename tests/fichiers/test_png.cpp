// SPDX-License-Identifier: MIT
// Colour pictures written with the row filter chosen for them, read back whole by libpng (an independent decoder) and chunk by chunk.
#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "fichiers/png.h"
#include "fichiers/png_bandes.h"
#include "fichiers/puits.h"
#include "fichiers/png_filtre.h"
#include "fichiers/textes_png.h"
#include "tests/fichiers/png_morceaux.h"

namespace {

namespace fs = std::filesystem;

struct Cas {
  const char* nom;
  int largeur;
  int hauteur;
  TColor (*pixel)(int x, int y);
  std::optional<TFiltrePng> filtre;  // none: either suits it
};

void PrintTo(const Cas& c, std::ostream* o) { *o << c.nom; }

// Flat bands of colour, each row almost its neighbour: the map, triangles.
TColor Bandes(int x, int y) { return 0x102030u * static_cast<TColor>((x / 7 + y / 5) % 9); }
// A black picture with a pixel here and there: points, lines.
TColor Eparpille(int x, int y) { return (x * 7 + y * 13) % 61 == 0 ? 0x3C8AF0u : clBlack; }
// Noise: every byte differs from its neighbours both ways.
TColor Bruit(int x, int y) {
  uint32_t v = static_cast<uint32_t>(x) * 2654435761u ^ static_cast<uint32_t>(y) * 40503u;
  v ^= v >> 13;
  return (v * 2246822519u) & 0xFFFFFFu;
}
TColor Blanc(int, int) { return clWhite; }

// Every picture is compressed in bands on several threads, one pixel or a
// poster: the cases below go from one to many rows a band, and from fewer
// rows than bands on.

const Cas kCas[] = {
    {"bandes", 120, 90, Bandes, TFiltrePng::Dessus},
    {"eparpille", 120, 90, Eparpille, TFiltrePng::Aucun},
    {"bruit", 64, 40, Bruit, std::nullopt},
    {"une_ligne", 50, 1, Bandes, TFiltrePng::Aucun},  // no row with one above to compare
    {"un_pixel", 1, 1, Blanc, TFiltrePng::Aucun},
    {"une_colonne", 1, 33, Bandes, TFiltrePng::Dessus},
    {"sous_le_seuil", 362, 362, Bandes, TFiltrePng::Dessus},
    {"au_seuil", 512, 256, Bandes, TFiltrePng::Dessus},
    {"au_seuil_eparpille", 4096, 32, Eparpille, TFiltrePng::Aucun},
    {"bruit_impair_en_bandes", 363, 363, Bruit, std::nullopt},
    {"trois_lignes_en_bandes", 65535, 3, Bandes, std::nullopt},
    {"trois_colonnes_en_bandes", 3, 65535, Bandes, TFiltrePng::Dessus},
};

std::string Lire(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// The pixels libpng reads back from the file, as colour values.
std::vector<TColor> Pixels(const fs::path& chemin, int largeur, int hauteur) {
  png_image lu{};
  lu.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&lu, chemin.c_str())) {
    ADD_FAILURE() << lu.message;
    return {};
  }
  EXPECT_EQ(lu.width, static_cast<png_uint_32>(largeur));
  EXPECT_EQ(lu.height, static_cast<png_uint_32>(hauteur));
  EXPECT_EQ(lu.format, static_cast<png_uint_32>(PNG_FORMAT_RGB));
  std::vector<png_byte> octets(PNG_IMAGE_SIZE(lu));
  if (!png_image_finish_read(&lu, nullptr, octets.data(), 0, nullptr)) {
    ADD_FAILURE() << lu.message;
    return {};
  }
  std::vector<TColor> pixels(octets.size() / 3);
  for (size_t i = 0; i < pixels.size(); ++i)
    pixels[i] = octets[3 * i] + 256u * octets[3 * i + 1] + 65536u * octets[3 * i + 2];
  return pixels;
}

// Every CRC sound, the text chunks between the header and the pixels, the
// IDAT data one zlib stream (its Adler-32 checked) of the rows each behind
// the filter byte chosen, beginning with the zlib header in an IDAT chunk of
// its own.
void VerifierMorceaux(const fs::path& chemin, int largeur, int hauteur, TFiltrePng filtre) {
  const Morceaux m = LireMorceaux(Lire(chemin));
  EXPECT_TRUE(m.crc);
  EXPECT_EQ(m.types, (std::vector<std::string>{"IHDR", "tEXt", "tEXt", "IDAT", "IEND"}));
  EXPECT_EQ(m.premierIdat, 2) << m.premierIdat;
  const size_t pas = 1 + 3 * static_cast<size_t>(largeur);
  ASSERT_EQ(m.inflate.size(), pas * static_cast<size_t>(hauteur)) << "zlib refused the stream or its check value";
  for (int y = 0; y < hauteur; ++y)
    ASSERT_EQ(m.inflate[static_cast<size_t>(y) * pas], filtre == TFiltrePng::Dessus ? 2 : 0) << "row " << y;
}

fs::path Temporaire(const std::string& nom) {
  return fs::temp_directory_path() / ("quelvan-png-" + std::to_string(::getpid()) + "-" + nom + ".png");
}

template <class Pixel>
std::vector<TColor> Image(int largeur, int hauteur, Pixel pixel) {
  std::vector<TColor> pixels;
  for (int y = 0; y < hauteur; ++y)
    for (int x = 0; x < largeur; ++x) pixels.push_back(pixel(x, y));
  return pixels;
}

const std::vector<TexteFichier> kTextes = {{"quelvan-parametres", "numero=1"}, {"Comment", "é à"}};

class Png : public ::testing::TestWithParam<Cas> {};

TEST_P(Png, TheFilterSuitsThePictureAndThePixelsComeBackWhole) {
  const Cas& c = GetParam();
  const std::vector<TColor> pixels = Image(c.largeur, c.hauteur, c.pixel);
  const TFiltrePng filtre = ChoisirFiltre(c.largeur, c.hauteur, pixels.data());
  if (c.filtre) {
    EXPECT_EQ(filtre, *c.filtre);
  }

  const fs::path chemin = Temporaire(c.nom);
  EcrirePngCouleur(chemin.string(), c.largeur, c.hauteur, pixels.data(), kTextes);
  std::vector<TexteFichier> lus;
  ParcourirTextesPng(chemin.string(), [&lus](TexteFichier&& t) { lus.push_back(std::move(t)); });
  ASSERT_EQ(lus.size(), kTextes.size());
  for (size_t i = 0; i < lus.size(); ++i) {
    EXPECT_EQ(lus[i].cle, kTextes[i].cle);
    EXPECT_EQ(lus[i].valeur, kTextes[i].valeur);
  }
  VerifierMorceaux(chemin, c.largeur, c.hauteur, filtre);
  EXPECT_EQ(Pixels(chemin, c.largeur, c.hauteur), pixels);
  PuitsMemoire memoire;
  EcrirePngCouleur(memoire, c.largeur, c.hauteur, pixels.data(), kTextes);
  EXPECT_EQ(std::string(memoire.Octets().begin(), memoire.Octets().end()), Lire(chemin)) << "the memory's bytes";
  fs::remove(chemin);
}

INSTANTIATE_TEST_SUITE_P(Images, Png, ::testing::ValuesIn(kCas),
                         [](const ::testing::TestParamInfo<Cas>& i) { return std::string(i.param.nom); });

TEST(PngBandes, EitherFilterInAnyNumberOfBandsGivesThePixelsBackAndOneFileWhateverTheThreads) {
  // 5 x 7 pixels, one row and one column, in 1 to 7 bands (one a row, then
  // more bands asked than rows), the bytes of each pixel differing from the
  // row above and from each other; each on one thread, on fewer threads than
  // bands, and one thread a band.
  for (const auto& [l, h] : {std::pair{5, 7}, std::pair{5, 1}, std::pair{1, 7}}) {
    const int largeur = l, hauteur = h;  // a lambda captures variables, not bindings (C++20 with clang 14)
    const std::vector<TColor> pixels = Image(largeur, hauteur, Bruit);
    for (const TFiltrePng filtre : {TFiltrePng::Aucun, TFiltrePng::Dessus})
      for (const int bandes : {1, 2, 3, 7, 50}) {
        std::string premier;
        for (const int fils : {1, 2, bandes}) {
          SCOPED_TRACE(::testing::Message() << largeur << "x" << hauteur << ", filtre " << static_cast<int>(filtre)
                                            << ", " << bandes << " bandes, " << fils << " fils");
          const fs::path chemin = Temporaire("bandes");
          EcrireAtomique(chemin.string(), [&](std::FILE* f) {
            PuitsFlux puits(f);
            ASSERT_TRUE(
                EcrirePngBandes(puits, kFormatCouleur, largeur, hauteur, pixels.data(), filtre, kTextes, bandes, fils));
          });
          VerifierMorceaux(chemin, largeur, hauteur, filtre);
          EXPECT_EQ(Pixels(chemin, largeur, hauteur), pixels);
          const std::string fichier = Lire(chemin);
          if (premier.empty()) premier = fichier;
          EXPECT_EQ(fichier, premier);
          fs::remove(chemin);
        }
      }
  }
}

}  // namespace

// The sample is counted in shares on several threads: a picture whose choice
// rests on one sampled row (row 1 + 8k, like the row above it, a gradient
// across) chooses "up" wherever that row is, the first, a middle or the last.
TEST(ChoisirFiltre, EverySampledRowCountsWhicheverShareItFallsIn) {
  constexpr int kLargeur = 4096, kHauteur = 203;  // 26 sampled rows: several threads
  for (const int ligne : {1, 105, 201}) {
    std::vector<TColor> pixels(static_cast<size_t>(kLargeur) * kHauteur, 0x404040u);  // either filter: no change
    for (const int y : {ligne - 1, ligne})
      for (int x = 0; x < kLargeur; ++x)
        pixels[static_cast<size_t>(y) * kLargeur + static_cast<size_t>(x)] = static_cast<TColor>(x) * 0x010203u;
    EXPECT_EQ(ChoisirFiltre(kLargeur, kHauteur, pixels.data()), TFiltrePng::Dessus) << "ligne " << ligne;
  }
}
