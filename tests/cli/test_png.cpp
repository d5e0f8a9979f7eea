// SPDX-License-Identifier: MIT
// Colour pictures written with the row filter chosen for them, read back whole by libpng.
#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "cli/png.h"
#include "cli/png_filtre.h"
#include "cli/textes_png.h"

namespace {

namespace fs = std::filesystem;

struct Cas {
  const char* nom;
  int largeur;
  int hauteur;
  TColor (*pixel)(int x, int y);
  std::optional<TFiltrePng> filtre;  // none: either suits it
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in its messages
// instead of the bytes of the struct.
void PrintTo(const Cas& c, std::ostream* o) { *o << c.nom; }

// Flat bands of colour, each row almost its neighbour: the map, triangles.
TColor Bandes(int x, int y) { return 0x102030u * static_cast<TColor>((x / 7 + y / 5) % 9); }
// A black picture with a pixel here and there: points, lines.
TColor Eparpille(int x, int y) { return (x * 7 + y * 13) % 61 == 0 ? 0x3C8AF0u : clBlack; }
// Noise: every byte differs from its neighbours both ways.
TColor Bruit(int x, int y) {
  // The casts to uint32_t come before the products, so they wrap modulo 2^32 instead of
  // overflowing a signed int.
  uint32_t v = static_cast<uint32_t>(x) * 2654435761u ^ static_cast<uint32_t>(y) * 40503u;
  // The mask below keeps the low 24 bits, so the high bits are folded down into them first.
  v ^= v >> 13;
  // The top byte must stay zero: the value read back is rebuilt from three bytes and compared
  // whole.
  return (v * 2246822519u) & 0xFFFFFFu;
}
TColor Blanc(int, int) { return clWhite; }

// Each name ends up in a test name and in a file name, so it must be unique and hold only letters,
// digits and underscores.
const Cas kCas[] = {
    {"bandes", 120, 90, Bandes, TFiltrePng::Dessus},
    {"eparpille", 120, 90, Eparpille, TFiltrePng::Aucun},
    {"bruit", 64, 40, Bruit, std::nullopt},
    {"une_ligne", 50, 1, Bandes, TFiltrePng::Aucun},  // no row with one above to compare
    {"un_pixel", 1, 1, Blanc, TFiltrePng::Aucun},
    {"une_colonne", 1, 33, Bandes, TFiltrePng::Dessus},
};

class Png : public ::testing::TestWithParam<Cas> {};

TEST_P(Png, TheFilterSuitsThePictureAndThePixelsComeBackWhole) {
  const Cas& c = GetParam();
  std::vector<TColor> pixels;
  // Row by row, x fastest: pixel i here is compared with bytes 3i to 3i+2 of the decoded picture.
  for (int y = 0; y < c.hauteur; ++y)
    for (int x = 0; x < c.largeur; ++x) pixels.push_back(c.pixel(x, y));
  if (c.filtre) {
    EXPECT_EQ(ChoisirFiltre(c.largeur, c.hauteur, pixels.data()), *c.filtre);
  }

  // The process id and the case name keep tests running at the same time off each other's file.
  const fs::path chemin =
      fs::temp_directory_path() / ("quelvan-png-" + std::to_string(::getpid()) + "-" + c.nom + ".png");
  const std::vector<TexteFichier> textes = {{"quelvan-parametres", "numero=1"}, {"Comment", "é à"}};
  EcrirePngCouleur(chemin.string(), c.largeur, c.hauteur, pixels.data(), textes);
  std::vector<TexteFichier> lus;
  ParcourirTextesPng(chemin.string(), [&lus](TexteFichier&& t) { lus.push_back(std::move(t)); });
  ASSERT_EQ(lus.size(), textes.size());
  for (size_t i = 0; i < lus.size(); ++i) {
    EXPECT_EQ(lus[i].cle, textes[i].cle);
    EXPECT_EQ(lus[i].valeur, textes[i].valeur);
  }

  png_image lu{};
  // libpng's simplified reader requires a zeroed structure with its version set before the first
  // call.
  lu.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_file(&lu, chemin.c_str())) << lu.message;
  EXPECT_EQ(lu.width, static_cast<png_uint_32>(c.largeur));
  EXPECT_EQ(lu.height, static_cast<png_uint_32>(c.hauteur));
  EXPECT_EQ(lu.format, static_cast<png_uint_32>(PNG_FORMAT_RGB));
  std::vector<png_byte> octets(PNG_IMAGE_SIZE(lu));
  ASSERT_TRUE(png_image_finish_read(&lu, nullptr, octets.data(), 0, nullptr)) << lu.message;
  // Removed before the comparison, because the first differing pixel ends the test.
  fs::remove(chemin);
  for (size_t i = 0; i < pixels.size(); ++i) {
    // Red is the low byte of a TColor: 0x3C8AF0 is stored as F0, 8A, 3C and comes back as 0xF0 +
    // 256 * 0x8A + 65536 * 0x3C.
    const TColor v = octets[3 * i] + 256u * octets[3 * i + 1] + 65536u * octets[3 * i + 2];
    ASSERT_EQ(v, pixels[i]) << "pixel " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Images, Png, ::testing::ValuesIn(kCas),
                         [](const ::testing::TestParamInfo<Cas>& i) { return std::string(i.param.nom); });

}  // namespace
