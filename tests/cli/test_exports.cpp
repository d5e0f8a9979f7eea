// SPDX-License-Identifier: MIT
// Height exports read back with their own parsers (libpng for PNG), atomic
// writes that fail cleanly, and --depuis rebuilding the same landscape.
#include <gtest/gtest.h>
#include <png.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <fstream>
#include <map>
#include <sstream>

#include "../terrain/depart.h"
#include "cli/depuis.h"
#include "cli/options.h"
#include "fichiers/ecriture.h"
#include "fichiers/empreinte.h"
#include "fichiers/formats_16bits.h"
#include "fichiers/hauteurs.h"
#include "fichiers/parametres_fichier.h"
#include "fichiers/png.h"
#include "fichiers/png_bandes.h"
#include "fichiers/puits.h"
#include "terrain/affinage.h"
#include "terrain/erosion_altitudes.h"
#include "terrain/parametres.h"
#include "tests/cli/png_fabrique.h"
#include "tests/fichiers/png_morceaux.h"

namespace fs = std::filesystem;

namespace {

// Reads in binary so that PNG, r16 and STL bytes arrive unchanged. A file that can't be opened
// gives an empty string, the same result as an empty file, so a caller that must tell them apart
// has to check the size or the contents.
std::string Lire(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

// The stream is a temporary: it is flushed and closed at the end of the statement, so the file is
// complete before the next call or the tool reads it. An older file of that name is truncated.
void Poser(const fs::path& p, const std::string& contenu) { std::ofstream(p, std::ios::binary) << contenu; }

// One height of the global landscape as the whole number the exporters write. It reads Altitudes
// at the time of the call, so building, eroding or resetting the terrain changes what later calls
// return.
int H(int r, int c) { return static_cast<int>(Altitudes[r][c]); }

// A 9 x 9 landscape with view values away from the defaults, built afresh.
class Export : public DepuisDemarrage {
 protected:
  // The base fixture goes first, then the scratch folder, then the landscape. min_ and max_ are
  // scanned last because they describe the heights CommandeConstruction has just put in Altitudes.
  void SetUp() override {
    DepuisDemarrage::SetUp();
    // The process number and the test's name keep tests that run in parallel processes out of each
    // other's folders.
    dossier_ = fs::temp_directory_path() / ("quelvan-export-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A folder left by an interrupted run with the same process number would upset the tests that
    // count directory entries, so it is emptied before it is created.
    fs::remove_all(dossier_);
    fs::create_directories(dossier_);
    // With 3 iterations the side is 2^3 = 8 steps, hence the 9 x 9 = 81 points that the tests
    // count on. The negative number, azimuth and sea level also put signs through the parameter
    // text and back.
    l_ = LireLigne({"--numero", "-12345", "--iterations", "3", "--altitude", "250", "--mode", "carte",
                    "--azimut", "-45", "--niveau-mer", "-7", "--regularite", "2", "--taille", "64x48"});
    CommandeConstruction(l_.quelvan);
    min_ = max_ = H(0, 0);
    for (int r = 0; r <= Taille; ++r)
      for (int c = 0; c <= Taille; ++c) min_ = std::min(min_, H(r, c)), max_ = std::max(max_, H(r, c));
  }
  void TearDown() override { fs::remove_all(dossier_); }

  // Exports the landscape built last under the given name, whose ending picks the format. No
  // heights are passed: they come from the global terrain and from the refinement held in l_, so a
  // test that replaces l_ must also call CommandeConstruction first. The name stays in l_.hauteurs
  // afterwards.
  fs::path Ecrire(const std::string& nom) {
    l_.hauteurs = (dossier_ / nom).string();
    EcrireHauteurs(l_.hauteurs, l_);
    return l_.hauteurs;
  }
  // Within half a step of the exact linear map, ends exact.
  void AttendreEchelle(const std::vector<uint32_t>& v) const {
    // The size is asserted because the loops index up to v[80]. A failure leaves this helper only,
    // not the test that called it.
    ASSERT_EQ(v.size(), 81u);
    for (int r = 0; r <= 8; ++r)
      for (int c = 0; c <= 8; ++c) {
        // The double constant keeps the product out of int arithmetic, where a range of 102200
        // times 65535 would overflow. The division needs max_ > min_, which the calling test
        // asserts beforehand.
        const double exact = (H(r, c) - min_) * 65535.0 / (max_ - min_);
        EXPECT_LE(std::fabs(v[r * 9 + c] - exact), 0.5) << r << "," << c;
        if (H(r, c) == min_) {
          EXPECT_EQ(v[r * 9 + c], 0u);
        }
        if (H(r, c) == max_) {
          EXPECT_EQ(v[r * 9 + c], 65535u);
        }
      }
  }
  std::string Empreinte() const { return TexteEmpreinte(EmpreinteAltitudes()); }

  fs::path dossier_;
  TLigneCommande l_;
  int min_ = 0, max_ = 0;
};

// The "# key: value" lines of a text header.
std::map<std::string, std::string> Commentaires(std::istream& in) {
  // Peeking stops at the first line that does not begin with '#' and leaves it unread, so the
  // caller goes on with >> right at the sizes of a PGM or the first row of a text file.
  std::map<std::string, std::string> m;
  std::string ligne;
  while (in.peek() == '#' && std::getline(in, ligne)) {
    // Cuts at the first ": ", so a value may itself hold one. For "# a: 1" the separator is at 3:
    // the key is the 1 character from position 2, the value what follows position 5. Comment lines
    // without a separator are passed over.
    const auto deux = ligne.find(": ");
    if (deux != std::string::npos) m[ligne.substr(2, deux - 2)] = ligne.substr(deux + 2);
  }
  return m;
}

// What libpng finds in a file. A file that can't be opened or decoded gives the default values, so
// a width of 0 means that reading failed.
struct PngLu {
  png_uint_32 largeur = 0, hauteur = 0;
  int profondeur = 0, type = 0;
  std::vector<uint32_t> echantillons;  // the first sample of each pixel
  std::map<std::string, std::string> textes;
};

// Decodes with libpng itself rather than the project's own reader, so a mistake shared by the
// writer and that reader can't hide.
PngLu LirePng(const fs::path& p) {
  PngLu lu;
  std::FILE* f = std::fopen(p.c_str(), "rb");
  if (!f) return lu;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // With no error handler given, libpng reports an error by jumping back here, and setjmp then
  // returns non-zero. The result is a new PngLu because lu is changed after setjmp and its
  // contents can't be relied on after a jump.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(f);
    return PngLu{};
  }
  png_init_io(png, f);
  // The identity transform leaves samples as stored: 16-bit ones keep their most significant byte
  // first, which the decoding below depends on. The call also reads through to the end of the
  // file, text chunks included.
  png_read_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
  png_get_IHDR(png, info, &lu.largeur, &lu.hauteur, &lu.profondeur, &lu.type, nullptr, nullptr, nullptr);
  png_bytepp lignes = png_get_rows(png, info);
  const int canaux = png_get_channels(png, info);
  for (png_uint_32 y = 0; y < lu.hauteur; ++y)
    for (png_uint_32 x = 0; x < lu.largeur; ++x) {
      // The step from pixel to pixel is channels times bytes per sample: 1 x 2 for the 16-bit grey
      // heightmaps, 3 x 1 for the 8-bit RGB pictures. Depths below 8 would give a step of 0 and
      // are not handled.
      const png_bytep s = lignes[y] + x * canaux * (lu.profondeur / 8);
      // The bytes 0x12 0x34 give 18 * 256 + 52 = 4660. For an RGB picture this keeps red alone; a
      // comparison of whole pictures needs OctetsPixels.
      lu.echantillons.push_back(lu.profondeur == 16 ? s[0] * 256u + s[1] : s[0]);
    }
  png_textp t;
  const int n = png_get_text(png, info, &t, nullptr);
  // The texts are copied into strings here because libpng owns the originals and frees them with
  // the structures just below. If a key occurs twice, the later text replaces the earlier one.
  for (int i = 0; i < n; ++i) lu.textes[t[i].key] = t[i].text;
  png_destroy_read_struct(&png, &info, nullptr);
  std::fclose(f);
  return lu;
}

// Every byte of every row, all channels: what two pictures must share to be the same.
std::string OctetsPixels(const fs::path& p) {
  std::string octets;
  std::FILE* f = std::fopen(p.c_str(), "rb");
  if (!f) return octets;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // An error jumps back here with a non-zero value and skips the block, so the success and failure
  // paths share the one release of the structures and the file below.
  if (setjmp(png_jmpbuf(png)) == 0) {
    png_init_io(png, f);
    png_read_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_bytepp lignes = png_get_rows(png, info);
    for (png_uint_32 y = 0; y < png_get_image_height(png, info); ++y)
      octets.append(reinterpret_cast<const char*>(lignes[y]), png_get_rowbytes(png, info));
  }
  png_destroy_read_struct(&png, &info, nullptr);
  std::fclose(f);
  return octets;
}

// Little-endian, as STL stores its numbers: the loop starts at the highest byte, so 39 30 00 00
// gives 0x3039 = 12345. The cast to unsigned char stops bytes above 0x7F from being sign-extended.
// Four bytes must exist from i on.
uint32_t Le32(const std::string& s, size_t i) {
  uint32_t v = 0;
  for (int k = 3; k >= 0; --k) v = v * 256 + static_cast<unsigned char>(s[i + k]);
  return v;
}
// Goes through the integer so the result does not depend on the host's byte order, and through
// memcpy because reading a uint32_t as a float by pointer would break the aliasing rules. It
// assumes a 32-bit IEEE float.
float LeFloat(const std::string& s, size_t i) {
  const uint32_t b = Le32(s, i);
  float x;
  std::memcpy(&x, &b, 4);
  return x;
}

// A sound header for 65535 x 65535 pixels, our parameters, and almost no
// pixel data: refused, without the memory such a picture would need.
std::string PngGeant(const std::string& parametres) {
  return PngAvecBlocs(TextePng(kCleParametres, parametres), 65535, 65535);
}

// Runs the tool through the shell, which splits the arguments at spaces, and returns its exit
// status. Death by a signal gives -1, which matches none of the statuses 0, 1 and 2 the tests
// expect. Both output streams are dropped; Sortie is the one that keeps standard output.
int Lancer(const std::string& arguments) {
  const int etat = std::system((std::string(QUELVAN_RENDER) + " " + arguments + " 2>/dev/null >/dev/null").c_str());
  return WIFEXITED(etat) ? WEXITSTATUS(etat) : -1;
}

}  // namespace

TEST_F(Export, SixteenBitFormatsMapLowestToZeroAndHighestToFullScale) {
  // A flat landscape would make the scale a division by zero in AttendreEchelle and leave nothing
  // to check.
  ASSERT_LT(min_, max_);
  const std::string echelle = "0=" + std::to_string(min_) + " 65535=" + std::to_string(max_);

  std::ifstream pgm(Ecrire("h.pgm"), std::ios::binary);
  std::string magie;
  std::getline(pgm, magie);
  EXPECT_EQ(magie, "P5");
  auto notes = Commentaires(pgm);
  EXPECT_EQ(notes["quelvan-parametres"], TexteParametres(l_));
  EXPECT_EQ(notes["quelvan-empreinte"], Empreinte());
  EXPECT_EQ(notes["quelvan-echelle"], echelle);
  int largeur = 0, hauteur = 0, maxval = 0;
  pgm >> largeur >> hauteur >> maxval;
  // Reading maxval stops before the single whitespace byte that ends a PGM header. Unless it is
  // taken here, the sample pairs would be shifted by one byte.
  pgm.get();
  EXPECT_EQ(largeur, 9);
  EXPECT_EQ(hauteur, 9);
  EXPECT_EQ(maxval, 65535);
  std::vector<uint32_t> depuisPgm;
  // PGM stores the most significant byte first, so c1 is the high one. The pair is read inside the
  // condition to fix the order of the two reads; a lone last byte would be dropped.
  for (int c1, c2; (c1 = pgm.get()) != EOF && (c2 = pgm.get()) != EOF;) depuisPgm.push_back(c1 * 256u + c2);
  AttendreEchelle(depuisPgm);

  // The PGM samples have been checked against the landscape by now, so the PNG and r16 files need
  // only equal them.
  const PngLu png = LirePng(Ecrire("h.png"));
  EXPECT_EQ(png.largeur, 9u);
  EXPECT_EQ(png.profondeur, 16);
  EXPECT_EQ(png.type, PNG_COLOR_TYPE_GRAY);
  EXPECT_EQ(png.echantillons, depuisPgm);
  EXPECT_EQ(png.textes.at("quelvan-parametres"), TexteParametres(l_));
  EXPECT_EQ(png.textes.at("quelvan-empreinte"), Empreinte());
  EXPECT_EQ(png.textes.at("quelvan-echelle"), echelle);

  // The r16 file is bare samples with no header: 81 points of 2 bytes, 162 bytes in all, least
  // significant byte first, the reverse of PGM and PNG.
  const std::string r16 = Lire(Ecrire("h.r16"));
  ASSERT_EQ(r16.size(), 2u * 81);
  std::vector<uint32_t> depuisR16;
  for (size_t i = 0; i < r16.size(); i += 2)
    depuisR16.push_back(static_cast<unsigned char>(r16[i]) + 256u * static_cast<unsigned char>(r16[i + 1]));
  EXPECT_EQ(depuisR16, depuisPgm);
}

TEST(Echelle16, HalvesGoToTheEvenSampleAndFlatGridsGiveZero) {
  // The first three cases fall exactly between two samples: 1/2 of 65535 is 32767.5 and goes up to
  // the even 32768, while 1/6 gives 10922.5 and 5/6 gives 54612.5, which go down to the even 10922
  // and 54612. The widest range needs 102200 * 65535 = 6697677000, more than 32 bits hold. The
  // last case has max = min, where the formula would divide by zero.
  struct { int32_t h, min, max; uint16_t attendu; } const cas[] = {
      {1, 0, 2, 32768},  // 32767.5
      {1, 0, 6, 10922},  // 10922.5
      {5, 0, 6, 54612},  // 54612.5
      {-51100, -51100, 51100, 0},  {51100, -51100, 51100, 65535}, {0, -51100, 51100, 32768},
      {7, 7, 7, 0},
  };
  for (const auto& c : cas) EXPECT_EQ(Valeur16(c.h, {c.min, c.max}), c.attendu) << c.h << " " << c.min << " " << c.max;
}

TEST(Echelle16, SamplesAreValeur16OfEachHeightWhetherFromATableOrNot) {
  // Few distinct heights over many cells (the table), and a wide range over
  // few cells (computed one by one).
  const std::vector<float> serre = {-3, 4, 4, 0, -3, 2, 1, 1, 4};
  // The first grid spans -3 to 4, 8 possible heights for 9 cells; this one spans 102201 possible
  // heights for the same 9 cells. Both must give the same values as Valeur16 applied to each cell.
  const std::vector<float> large = {-51100, 7, 51100, 0, -1, 1, 3, 2, 12345};
  for (const auto* cellules : {&serre, &large}) {
    const CarreHauteurs g{cellules->data(), 2, 3};
    const Echelle e = EchelleHauteurs(g);
    const std::vector<uint16_t> v = Hauteurs16(g, e);
    ASSERT_EQ(v.size(), 9u);
    for (size_t i = 0; i < 9; ++i) EXPECT_EQ(v[i], Valeur16(static_cast<int32_t>((*cellules)[i]), e)) << i;
    // Neither grid is flat, so its lowest cell must reach 0 and its highest 65535.
    EXPECT_EQ(*std::min_element(v.begin(), v.end()), 0);
    EXPECT_EQ(*std::max_element(v.begin(), v.end()), 65535);
  }
}

TEST_F(Export, LargeHeightmapsCompressedInBandsReadBackAsWritten) {
  // 5 x 7 samples in 1 to 7 bands (one a row), then a refined heightmap
  // large enough for the tool to take this way.
  std::vector<uint16_t> v(35);
  // Mixes the index into uneven 16-bit values so that a swapped row, band or byte shows up. The
  // two extremes are then set by hand next to each other, which gives the row filter its widest
  // steps.
  for (size_t i = 0; i < v.size(); ++i) v[i] = static_cast<uint16_t>((i * 7919u) ^ (i << 11));
  v[3] = 0;
  v[4] = 65535;
  const std::vector<TexteFichier> textes = {{"quelvan-parametres", "numero=1"}, {"Software", "x"}};
  // 7 bands leave one row in each; 50 asks for far more bands than there are rows and must still
  // produce the same picture.
  for (const int bandes : {1, 2, 3, 7, 50}) {
    const fs::path p = dossier_ / ("b" + std::to_string(bandes) + ".png");
    EcrireAtomique(p.string(), [&](std::FILE* f) {
      PuitsFlux puits(f);
      ASSERT_TRUE(EcrirePngBandes(puits, kFormatGris16, 5, 7, v.data(), TFiltrePng::Dessus, textes, bandes, bandes));
    });
    const PngLu lu = LirePng(p);
    ASSERT_EQ(lu.largeur, 5u) << bandes;
    EXPECT_EQ(lu.hauteur, 7u);
    EXPECT_EQ(lu.profondeur, 16);
    EXPECT_EQ(lu.type, PNG_COLOR_TYPE_GRAY);
    EXPECT_EQ(lu.echantillons, std::vector<uint32_t>(v.begin(), v.end())) << bandes;
    EXPECT_EQ(lu.textes.at("quelvan-parametres"), "numero=1");
    const Morceaux m = LireMorceaux(Lire(p));
    EXPECT_TRUE(m.crc);
    // The number of bands must not show in the file: one IDAT chunk whatever the split, with both
    // texts ahead of it, where a reader that stops at the pixels still finds them.
    EXPECT_EQ(m.types, (std::vector<std::string>{"IHDR", "tEXt", "tEXt", "IDAT", "IEND"}));
    // A decoded row is one filter byte and 5 samples of 2 bytes, 11 bytes, so the whole stream
    // inflates to 77.
    EXPECT_EQ(m.inflate.size(), 7u * (1 + 10)) << "zlib refused the stream or its check value";
  }

  // 9 iterations give 512 steps a side, and one refinement doubles them to 1024, hence the 1025
  // points expected below. The landscape has to be rebuilt before Affiner, which works from the
  // current one.
  l_ = LireLigne({"--numero", "-12345", "--iterations", "9", "--altitude", "250", "--affinage", "1"});
  CommandeConstruction(l_.quelvan);
  const GrilleAffinee g = Affiner(1);
  const PngLu lu = LirePng(Ecrire("grand.png"));
  ASSERT_EQ(lu.largeur, 1025u);
  const std::vector<uint16_t> attendu = Hauteurs16(g.Carre(), EchelleHauteurs(g.Carre()));
  EXPECT_EQ(lu.echantillons, std::vector<uint32_t>(attendu.begin(), attendu.end()));
  EXPECT_EQ(lu.textes.at("quelvan-empreinte"), TexteEmpreinte(EmpreinteHauteurs(g.Carre())));
  EXPECT_EQ(lu.textes.at("quelvan-parametres"), TexteParametres(l_));
  // Each of the 1025 rows is a filter byte and 2050 bytes of samples, 2102275 bytes in all once
  // inflated.
  EXPECT_EQ(LireMorceaux(Lire(dossier_ / "grand.png")).inflate.size(), 1025u * (1 + 2 * 1025));
}

// A block of memory receives the very bytes of the file, in every format.
TEST_F(Export, EveryFormatWritesTheSameBytesIntoMemory) {
  for (const char* nom : {"m.txt", "m.pgm", "m.png", "m.r16", "m.obj", "m.stl"}) {
    // The file is written first, then the same l_ and the same landscape go to memory, so any
    // difference comes from the destination alone.
    const std::string fichier = Lire(Ecrire(nom));
    const HauteursExport h(l_.affinage);
    PuitsMemoire memoire;
    EcrireHauteurs(memoire, FormatDepuisNom(nom), l_, h.Carre());
    EXPECT_EQ(std::string(memoire.Octets().begin(), memoire.Octets().end()), fichier) << nom;
  }
}

TEST_F(Export, TextFileCarriesItsParametersInCommentLines) {
  std::ifstream txt(Ecrire("h.txt"));
  auto notes = Commentaires(txt);
  EXPECT_EQ(notes["quelvan-parametres"], TexteParametres(l_));
  EXPECT_EQ(notes["quelvan-empreinte"], Empreinte());
  for (int r = 0; r <= 8; ++r)
    for (int c = 0, v; c <= 8; ++c) {
      // Commentaires has left the stream at the first height. The assertion stops the test if the
      // file ends early, instead of comparing stale values of v.
      ASSERT_TRUE(txt >> v);
      EXPECT_EQ(v, H(r, c));
    }
}

// The heights in the proportions asked for: the default (one grid step is
// ten height units, as the renderers draw it), today's 1 and the bounds.
TEST_F(Export, ObjHasOneVertexPerPointAndUpwardTriangles) {
  // The scale counts millionths: 100000 is a factor of 0.1, 1000000 is 1, and 10000 and 100000000
  // are the bounds 0.01 and 100.
  for (const int64_t m : {int64_t{100000}, int64_t{1000000}, int64_t{2500000}, int64_t{10000}, int64_t{100000000}}) {
  l_.echelleHauteur = {m};
  std::ifstream obj(Ecrire("h.obj"));
  auto notes = Commentaires(obj);
  EXPECT_EQ(notes["quelvan-parametres"], TexteParametres(l_));
  EXPECT_EQ(notes["quelvan-empreinte"], Empreinte());
  struct P { double x, y, z; };
  std::vector<P> v, vn;
  std::vector<std::array<int, 3>> faces;
  for (std::string ligne; std::getline(obj, ligne);) {
    std::istringstream in(ligne);
    std::string mot;
    in >> mot;
    P p{};
    // The keyword is compared before any number is read, so the three tests can share one stream:
    // only the matching one consumes the rest of the line.
    if (mot == "v" && in >> p.x >> p.y >> p.z) v.push_back(p);
    if (mot == "vn" && in >> p.x >> p.y >> p.z) vn.push_back(p);
    if (mot == "f") {
      std::array<int, 3> f{};
      for (int& i : f) {
        std::string s;
        in >> s;
        // stoi stops at the slash and yields the vertex index; the whole token is then compared
        // with "i//i", so the normal's index must be the same and no texture index may appear.
        i = std::stoi(s);
        EXPECT_EQ(s, std::to_string(i) + "//" + std::to_string(i));
      }
      faces.push_back(f);
    }
  }
  ASSERT_EQ(v.size(), 81u);
  ASSERT_EQ(vn.size(), 81u);
  // Two triangles for each of the 8 x 8 cells.
  ASSERT_EQ(faces.size(), 128u);
  for (int r = 0; r <= 8; ++r)
    for (int c = 0; c <= 8; ++c) {
      const P& p = v[r * 9 + c];
      EXPECT_EQ(p.x, c);
      // Exact equality is sound here: height times m is a whole number that a double holds
      // exactly, and one division then rounds as parsing the decimal does. A height of 13 at m =
      // 100000 is 1300000 / 1e6, the double nearest to 1.3.
      EXPECT_EQ(p.y, H(r, c) * static_cast<double>(m) / 1e6) << m;
      EXPECT_EQ(p.z, r);
      const P& n = vn[r * 9 + c];
      EXPECT_NEAR(n.x * n.x + n.y * n.y + n.z * n.z, 1.0, 1e-5);
      EXPECT_GT(n.y, 0);
    }
  for (const auto& f : faces) {
    // OBJ indices start at 1, the vectors at 0.
    const P &a = v[f[0] - 1], &b = v[f[1] - 1], &c = v[f[2] - 1];
    // The upward component of (b - a) x (c - a), whose sign tells which way the triangle is wound.
    // With a at x 0, z 0, b at x 0, z 1 and c at x 1, z 0 it is 1 * 1 - 0 * 0 = 1, so the face
    // looks up.
    const double ny = (b.z - a.z) * (c.x - a.x) - (b.x - a.x) * (c.z - a.z);
    EXPECT_GT(ny, 0) << "face " << f[0] << " " << f[1] << " " << f[2];
  }
  }
}

// The numbers are written as printf writes them: whole numbers plain, a
// scaled height as the exact decimal of height x millionths / 10^6 (no
// trailing zero), the normal's coordinates as %.6f (rounded to nearest,
// "-0.000000" kept), from slopes of the scaled heights.
TEST_F(Export, ObjLinesAreThePrintfFormsOfTheirNumbers) {
  for (const int64_t m : {int64_t{1000000}, int64_t{100000}, int64_t{2500000}, int64_t{10000}}) {
    l_.echelleHauteur = {m};
    std::ifstream obj(Ecrire("h.obj"));
    std::vector<std::string> v, vn;
    for (std::string ligne; std::getline(obj, ligne);) {
      // The space in "v " keeps the normals, which start with "vn", out of the vertices.
      if (ligne.rfind("v ", 0) == 0) v.push_back(ligne);
      if (ligne.rfind("vn ", 0) == 0) vn.push_back(ligne);
    }
    ASSERT_EQ(v.size(), 81u);
    ASSERT_EQ(vn.size(), 81u);
    const auto h = [](int r, int c) { return static_cast<double>(Altitudes[r][c]); };
    char attendu[128];
    bool zeroNegatif = false;
    for (int r = 0; r <= 8; ++r)
      for (int c = 0; c <= 8; ++c) {
        // The scaled height as a whole number of millionths, so the expected text is built without
        // any rounding: height -13 at m = 100000 gives p = -1300000, printed as -1.3.
        const long long p = llrintf(Altitudes[r][c]) * m;
        char fraction[16];
        std::snprintf(fraction, sizeof fraction, ".%06lld", std::llabs(p) % 1000000);
        // Strips zeros from the right, then the point if nothing is left behind it: ".300000"
        // becomes ".3" and ".000000" becomes empty. The point is the first character of the
        // buffer, so the loop must break there or it would step in front of the array.
        for (char* z = fraction + std::strlen(fraction) - 1; *z == '0' || *z == '.'; --z) {
          const bool point = *z == '.';
          *z = 0;
          if (point) break;
        }
        // The sign is printed on its own because the whole part can be 0: p = -300000 has a whole
        // part of 0, which would lose the minus of -0.3.
        std::snprintf(attendu, sizeof attendu, "v %d %s%lld%s %d", c, p < 0 ? "-" : "", std::llabs(p) / 1000000,
                      fraction, r);
        EXPECT_EQ(v[r * 9 + c], attendu) << m;
        // Neighbours are clamped to the grid, so an inner point has a slope over 2 steps and a
        // border point a one-sided slope over 1. The divisions below use the real distance: c = 0
        // gives columns 0 and 1, c = 4 gives columns 3 and 5.
        const int c0 = std::max(c - 1, 0), c1 = std::min(c + 1, 8), r0 = std::max(r - 1, 0), r1 = std::min(r + 1, 8);
        const double px = (h(r, c1) - h(r, c0)) * static_cast<double>(m) / ((c1 - c0) * 1e6);
        const double pz = (h(r1, c) - h(r0, c)) * static_cast<double>(m) / ((r1 - r0) * 1e6);
        const double n = std::sqrt(px * px + 1.0 + pz * pz);
        // The upward normal of a surface with slopes px and pz is (-px, 1, -pz) divided by its
        // length. Negating a slope of exactly 0 gives negative zero, which printf writes as
        // -0.000000.
        std::snprintf(attendu, sizeof attendu, "vn %.6f %.6f %.6f", -px / n, 1.0 / n, -pz / n);
        EXPECT_EQ(vn[r * 9 + c], attendu) << "r " << r << " c " << c << " m " << m;
        // Remembers whether that form came up at least once; otherwise the loop would pass without
        // ever having tested it.
        zeroNegatif = zeroNegatif || std::strstr(attendu, "-0.000000") != nullptr;
      }
    EXPECT_TRUE(zeroNegatif) << "the fixture no longer has a flat neighbourhood";
  }
}

// FNV-1a 64 of a mesh file's bytes, the OBJ's "# Software:" line left out
// (it names the version).
uint64_t EmpreinteMaillage(const std::string& fichier) {
  // Hashes line by line in order to leave one out. getline removes the newline, so it is put back
  // before hashing; a last line without one would hash as if it had one.
  uint64_t h = 0xcbf29ce484222325ull;
  std::istringstream in(fichier);
  for (std::string ligne; std::getline(in, ligne);) {
    if (ligne.rfind("# Software:", 0) == 0) continue;
    ligne += '\n';
    for (const unsigned char c : ligne) h = (h ^ c) * 0x100000001b3ull;
  }
  return h;
}

// The same hash over all the bytes, for the binary STL files, where lines mean nothing and no
// software line has to be skipped.
uint64_t EmpreinteOctets(const std::string& fichier) {
  uint64_t h = 0xcbf29ce484222325ull;
  for (const unsigned char c : fichier) h = (h ^ c) * 0x100000001b3ull;
  return h;
}

// The files of the scale 1 are those the tool wrote before the scale came,
// byte for byte (their hashes taken then); the default's are the renewed ones.
TEST_F(Export, MeshesAtScaleOneAreTheOlderFilesAndTheDefaultsKeepTheirBytes) {
  struct {
    std::vector<std::string> options;
    const char* nom;
    uint64_t empreinte;
  } const cas[] = {
      {{"--numero", "-12345", "--iterations", "3", "--altitude", "250", "--echelle-hauteur", "1"}, "h.obj", 0xc11bce7893b95f20ull},
      {{"--numero", "-12345", "--iterations", "3", "--altitude", "250", "--echelle-hauteur", "1"}, "h.stl", 0xb3bb4dde6524c87bull},
      {{"--numero", "42", "--echelle-hauteur", "1"}, "h.obj", 0xfa59e910e608372dull},
      {{"--numero", "42", "--echelle-hauteur", "1"}, "h.stl", 0xca3a67bf67e49c2cull},
      {{"--numero", "-7", "--iterations", "5", "--altitude", "1000", "--affinage", "1", "--socle", "40",
        "--echelle-hauteur", "1"}, "h.obj", 0x189f2741db653074ull},
      {{"--numero", "-7", "--iterations", "5", "--altitude", "1000", "--affinage", "1", "--socle", "40",
        "--echelle-hauteur", "1"}, "h.stl", 0xf16a49af2a00332aull},
      {{"--numero", "-12345", "--iterations", "3", "--altitude", "250"}, "h.obj", 0x9e10428661ee4757ull},
      {{"--numero", "-12345", "--iterations", "3", "--altitude", "250"}, "h.stl", 0x533ebf72dfe0cd70ull},
      {{"--numero", "42"}, "h.obj", 0x946e0c845e652edbull},
      {{"--numero", "42"}, "h.stl", 0x8c67b99e5ed0f9d4ull},
      {{"--numero", "-7", "--iterations", "5", "--altitude", "1000", "--affinage", "1", "--socle", "40"}, "h.obj",
       0x4b54383ef5cc3efaull},
      {{"--numero", "-7", "--iterations", "5", "--altitude", "1000", "--affinage", "1", "--socle", "40"}, "h.stl",
       0x3ec903c1bea2449full},
  };
  // The table holds the same three landscapes twice, in both mesh formats: first at scale 1, then
  // without the option. Each case replaces l_ and rebuilds the terrain before exporting, since
  // Ecrire takes its heights from the terrain.
  for (const auto& c : cas) {
    l_ = LireLigne(c.options);
    CommandeConstruction(l_.quelvan);
    const std::string fichier = Lire(Ecrire(c.nom));
    const bool obj = std::string(c.nom) == "h.obj";
    EXPECT_EQ(obj ? EmpreinteMaillage(fichier) : EmpreinteOctets(fichier), c.empreinte)
        << TexteParametres(l_) << " " << c.nom;
  }
}

// A facet of a binary STL file as written.
struct Facette {
  // Kept in file order: the normal, then three corners of three coordinates, 12 floats or 48
  // bytes. The 2 attribute bytes that end each 50-byte record are not kept.
  std::array<float, 3> normale;
  std::array<std::array<float, 3>, 3> sommets;
};

std::vector<Facette> LireStl(const std::string& stl) {
  // The facet count stands right after the 80-byte header, and the records start at 84: record 2
  // begins at 184 and its second corner at 184 + 12 + 12 = 208.
  std::vector<Facette> f(Le32(stl, 80));
  for (size_t t = 0; t < f.size(); ++t) {
    const size_t o = 84 + 50 * t;
    for (int k = 0; k < 3; ++k) f[t].normale[k] = LeFloat(stl, o + 4 * k);
    for (int s = 0; s < 3; ++s)
      for (int k = 0; k < 3; ++k) f[t].sommets[s][k] = LeFloat(stl, o + 12 + 12 * s + 4 * k);
  }
  return f;
}

// The signed volume enclosed, by the divergence theorem: positive when the
// facets turn counter-clockwise seen from outside.
double Volume(const std::vector<Facette>& facettes) {
  // Adds the signed volumes of the tetrahedra joining each facet to the origin, a sixth of the
  // determinant of its corners: (1,0,0), (0,1,0), (0,0,1) gives 1/6. Parts outside the solid
  // cancel only if the surface is closed, so AttendreSolideFerme checks the edges before it relies
  // on the sign.
  double volume = 0;
  for (const Facette& f : facettes) {
    const auto& [a, b, c] = f.sommets;
    volume += (a[0] * (double(b[1]) * c[2] - double(b[2]) * c[1]) - a[1] * (double(b[0]) * c[2] - double(b[2]) * c[0]) +
               a[2] * (double(b[0]) * c[1] - double(b[1]) * c[0])) / 6;
  }
  return volume;
}

// What a printer needs of the file, checked on its facets alone.
void AttendreSolideFerme(const std::vector<Facette>& facettes) {
  using Sommet = std::array<float, 3>;
  // Counts directed edges, keyed by the coordinates themselves. Corners shared by two facets must
  // therefore be bit for bit equal; a tiny rounding difference would show up as an open edge.
  std::map<std::pair<Sommet, Sommet>, int> aretes;
  for (const Facette& f : facettes) {
    for (int s = 0; s < 3; ++s) ++aretes[{f.sommets[s], f.sommets[(s + 1) % 3]}];
    const auto& [a, b, c] = f.sommets;
    const double u[3] = {double(b[0]) - a[0], double(b[1]) - a[1], double(b[2]) - a[2]};
    const double v[3] = {double(c[0]) - a[0], double(c[1]) - a[1], double(c[2]) - a[2]};
    const double n[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
    const double longueur = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    // Zero length means repeated or aligned corners. Stopping here also prevents the division by
    // zero in the normal's comparison.
    ASSERT_GT(longueur, 0) << "flat facet";
    // The stored normal is the unit normal of the winding.
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(f.normale[k], n[k] / longueur, 1e-6);
  }
  // In a closed surface wound consistently, two facets meet at each edge and run along it in
  // opposite directions. A count of 2 means one facet is turned over, and a missing reverse means
  // a hole.
  for (const auto& [arete, n] : aretes) {
    EXPECT_EQ(n, 1) << "edge used twice the same way";
    const auto inverse = aretes.find({arete.second, arete.first});
    EXPECT_TRUE(inverse != aretes.end() && inverse->second == 1) << "edge without its opposite";
  }
  // The edge checks would also pass for a solid turned inside out; only the sign of the volume
  // tells the two apart.
  EXPECT_GT(Volume(facettes), 0);
}

TEST_F(Export, StlIsAClosedSolidOnAFlatBaseUnderTheLowestPoint) {
  struct { std::vector<std::string> options; int affinage, epaisseur; int64_t millioniemes; } const cas[] = {
      {{}, 0, 1, 100000},  // automatic: 1/32 of 8 cells, at least 1; the picture's proportions
      {{"--socle", "50"}, 0, 50, 100000},
      {{"--affinage", "2"}, 2, 1, 100000},
      {{"--affinage", "3", "--socle", "7"}, 3, 7, 100000},
      {{"--echelle-hauteur", "1"}, 0, 1, 1000000},
      {{"--echelle-hauteur", "0.01", "--affinage", "1"}, 1, 1, 10000},
      {{"--echelle-hauteur", "100", "--socle", "3"}, 0, 3, 100000000},
  };
  for (const auto& c : cas) {
    std::vector<std::string> options = c.options;
    options.insert(options.end(), {"--numero", "-12345", "--iterations", "3", "--altitude", "250"});
    l_ = LireLigne(options);
    // The options repeat the number, iterations and altitude used in SetUp, so the landscape
    // already built is the right one. The refined grid is kept in a variable because g below
    // refers to its heights and must not outlive it.
    const GrilleAffinee affinee = Affiner(c.affinage);
    const CarreHauteurs g = c.affinage ? affinee.Carre() : CarreAltitudes();
    const int t = g.taille;
    // 8, 16, 32 or 64 steps for refinements 0 to 3.
    ASSERT_EQ(t, 8 << c.affinage);
    const std::string stl = Lire(Ecrire("h.stl"));
    const size_t nombre = 2u * t * t + 12u * t;  // surface, walls, base
    // With t = 8 there are 128 surface facets, 64 in the walls and 32 in the base, 224 in all, so
    // the file has 84 + 11200 = 11284 bytes.
    ASSERT_EQ(stl.size(), 84u + 50u * nombre);
    const std::string tete = stl.substr(0, 80);
    const double m = static_cast<double>(c.millioniemes);
    // The scale where it is not 1 and fits whole in the 80 bytes (" z=0.01" does not here).
    const std::string z = c.millioniemes == 1000000 || c.millioniemes == 10000 ? "" : " z=" + TexteEchelleHauteur({c.millioniemes});
    // The text up to the hash takes 74 characters here. " z=0.1" and " z=100" bring it to exactly
    // 80, with no zero byte left, and find then returns npos, so the whole header is compared; "
    // z=0.01" would need 81.
    EXPECT_EQ(tete.substr(0, tete.find('\0')), "quelvan numero=-12345 iterations=3 altitude=250 empreinte=" +
                                                    TexteEmpreinte(EmpreinteHauteurs(g)) + z);
    const std::vector<Facette> facettes = LireStl(stl);
    ASSERT_EQ(facettes.size(), nombre);
    AttendreSolideFerme(facettes);

    // The surface first, facing up, through every height; then walls facing
    // away from the middle and a base facing down at its depth.
    float bas = g(0, 0);
    for (int r = 0; r <= t; ++r)
      for (int k = 0; k <= t; ++k) bas = std::min(bas, g(r, k));
    // Each height scaled in double, then held in single precision.
    const float fond = static_cast<float>((static_cast<double>(bas) - c.epaisseur) * m / 1e6);
    // Keyed by row and column. Points shared by several triangles overwrite themselves, so the
    // final size shows whether each of the (t + 1)^2 points was reached.
    std::map<std::pair<int, int>, float> hauteurs;
    double volumeAttendu = 0;
    for (size_t i = 0; i < 2u * t * t; ++i) {
      EXPECT_GT(facettes[i].normale[2], 0.0f);
      double z = 0;
      for (const auto& s : facettes[i].sommets) {
        // STL has z up, and y runs against the rows: row 0 lies at y = t, row t at y = 0. Flipping
        // one axis keeps the surface from coming out mirrored.
        hauteurs[{t - static_cast<int>(s[1]), static_cast<int>(s[0])}] = s[2];
        z += s[2];
      }
      // Half a cell has area 0.5, and the mean of the three corner heights less the base depth is
      // the prism's height. The sum is a second route to the volume, compared with the facet
      // integral at the end.
      volumeAttendu += 0.5 * (z / 3 - fond);  // a prism on half a cell
    }
    ASSERT_EQ(hauteurs.size(), static_cast<size_t>(t + 1) * (t + 1));
    for (const auto& [rc, h] : hauteurs) EXPECT_EQ(h, static_cast<float>(g(rc.first, rc.second) * m / 1e6));
    int murs = 0, socle = 0;
    for (size_t i = 2u * t * t; i < facettes.size(); ++i) {
      const Facette& f = facettes[i];
      // Walls are exactly vertical and their normal's z is exactly 0, so no tolerance is needed to
      // tell them from the base.
      if (f.normale[2] == 0.0f) {
        ++murs;
        // From the middle of the base to the facet's centre, along the normal.
        double dx = -t / 2.0, dy = -t / 2.0;
        // dx and dy started at minus half the side, so adding the mean of the corners gives the
        // vector from the centre. On the side x = t, dx is t / 2 and an outward normal (1, 0)
        // gives a positive product.
        for (const auto& s : f.sommets) dx += s[0] / 3.0, dy += s[1] / 3.0;
        EXPECT_GT(f.normale[0] * dx + f.normale[1] * dy, 0) << "wall facing in";
      } else {
        ++socle;
        EXPECT_EQ(f.normale[2], -1.0f);
        for (const auto& s : f.sommets) EXPECT_EQ(s[2], fond);
      }
    }
    // Two facets for each of the 4t border steps in the walls, and one for each of them in the
    // base.
    EXPECT_EQ(murs, 8 * t);
    EXPECT_EQ(socle, 4 * t);
    EXPECT_NEAR(Volume(facettes), volumeAttendu, 1e-9 * volumeAttendu) << "affinage " << c.affinage;
  }
}

TEST_F(Export, DepuisRebuildsTheSameLandscapeFromAPngHeightmap) {
  // Taken before the terrain is reset, since Empreinte hashes whatever landscape is current.
  const std::string empreinte = Empreinte();
  const fs::path png = Ecrire("h.png");
  // Clears the landscape so that the equal hash further down can only come from rebuilding it with
  // the parameters in the file.
  ReinitialiserTerrain();
  const TLigneCommande l = LireLigne({"--depuis", png.string(), "--azimut", "10"});
  EXPECT_EQ(l.quelvan.numero, -12345);
  EXPECT_EQ(l.vue.niveauMer, -7);
  EXPECT_FALSE(l.vue.modeQuelvan);
  EXPECT_EQ(l.vue.azimut, 10);  // given after --depuis: wins
  // The same two options the other way round: the file is read where --depuis stands, so its
  // azimuth of -45 replaces the earlier 10.
  EXPECT_EQ(LireLigne({"--azimut", "10", "--depuis", png.string()}).vue.azimut, -45);
  CommandeConstruction(l.quelvan);
  EXPECT_EQ(Empreinte(), empreinte);

  // The tool itself, through a file of its own.
  const fs::path copie = dossier_ / "copie.png";
  ASSERT_EQ(Lancer("--depuis " + png.string() + " --hauteurs " + copie.string()), 0);
  EXPECT_EQ(LirePng(copie).textes.at("quelvan-empreinte"), empreinte);
  // Equal although the two files have different names, so the output path is no part of the
  // recorded parameters.
  EXPECT_EQ(LirePng(copie).textes.at("quelvan-parametres"), TexteParametres(l_));
}

// The tool's output of one run, stdout only.
std::string Sortie(const std::string& arguments) {
  // A run that fails to start gives an empty string, and the exit status is not reported. Tests
  // that compare two outputs therefore check a length first, or two empty results would count as
  // equal.
  std::string sortie;
  std::FILE* p = ::popen((std::string(QUELVAN_RENDER) + " " + arguments + " 2>/dev/null").c_str(), "r");
  if (!p) return sortie;
  char tampon[4096];
  for (size_t n; (n = std::fread(tampon, 1, sizeof tampon, p)) > 0;) sortie.append(tampon, n);
  ::pclose(p);
  return sortie;
}

TEST_F(Export, RefinedHeightsAreWrittenHashedAndTakenBackByDepuis) {
  const std::string options = "--numero -12345 --iterations 3 --altitude 250 ";
  for (const int k : {1, 3}) {
    const std::string affinage = "--affinage " + std::to_string(k);
    const std::string png = (dossier_ / "h.png").string(), image = (dossier_ / "i.png").string();
    ASSERT_EQ(Lancer(options + affinage + " --hauteurs " + png + " --taille 40x30 --image " + image), 0);
    const PngLu lu = LirePng(png);
    // 17 points a side for k = 1, 65 for k = 3.
    EXPECT_EQ(lu.largeur, (8u << k) + 1);
    const std::string empreinte = Sortie(options + affinage + " --empreinte");
    // 16 hexadecimal digits and a newline. The chunks hold the digits alone, hence the "\n" added
    // in the comparisons.
    ASSERT_EQ(empreinte.size(), 17u);
    EXPECT_EQ(lu.textes.at("quelvan-empreinte") + "\n", empreinte);
    EXPECT_NE(Sortie(options + " --empreinte"), empreinte);
    EXPECT_NE(lu.textes.at("quelvan-parametres").find(" affinage=" + std::to_string(k) + " socle=auto"),
              std::string::npos);
    // The picture is the landscape's; its chunks say how the heights were refined.
    const std::string plain = (dossier_ / "plain.png").string();
    ASSERT_EQ(Lancer(options + " --taille 40x30 --image " + plain), 0);
    EXPECT_EQ(LirePng(image).echantillons, LirePng(plain).echantillons);
    EXPECT_EQ(LirePng(image).textes.at("quelvan-empreinte") + "\n", empreinte);
    // --depuis takes the refinement back, from the heightmap and the picture.
    for (const std::string& source : {png, image}) {
      EXPECT_EQ(Sortie("--depuis " + source + " --empreinte"), empreinte) << source;
      // An option after --depuis overrides the file, so --affinage 0 must lead back to the hash of
      // the unrefined landscape.
      EXPECT_EQ(Sortie("--depuis " + source + " --affinage 0 --empreinte"), Sortie(options + " --empreinte"));
    }
    // Text on standard output: every 2^k-th point is the landscape times 2^k.
    std::istringstream texte(Sortie(options + affinage + " --hauteurs -"));
    // The comparison needs the landscape in this process; the tool built its own in another one.
    CommandeConstruction({-12345, 3, 250});
    const int cote = (8 << k) + 1, e = 1 << k;
    for (int r = 0; r < cote; ++r)
      for (int c = 0, v; c < cote; ++c) {
        ASSERT_TRUE(texte >> v);
        // The points in between are read, to keep the stream in step, but not compared. With k =
        // 1, the value at row 2, column 4 must be 2 * H(1, 2).
        if (r % e == 0 && c % e == 0) {
          ASSERT_EQ(v, e * H(r / e, c / e)) << r << "," << c;
        }
      }
  }
}

// The erosion reaches every output: the heights written and hashed, the
// picture, the parameters; --depuis takes it back; 0 steps change no byte.
TEST_F(Export, ErodedHeightsAreWrittenHashedDrawnAndTakenBackByDepuis) {
  const std::string options = "--numero 5 --iterations 5 --altitude 200 --taille 60x40 ";
  const std::string erosion = "--erosion 30 --pluie 200 --talus 10 ";
  // The hash without erosion or refinement, which --depuis must give back when both are set to 0.
  const std::string nu = Sortie(options + "--empreinte");
  const std::string png = (dossier_ / "h.png").string(), image = (dossier_ / "i.png").string();
  const std::string plain = (dossier_ / "plain.png").string(), h0 = (dossier_ / "h0.png").string();
  // The files without erosion, kept until the end of the test, where a run with 0 steps must
  // reproduce them byte for byte.
  ASSERT_EQ(Lancer(options + "--hauteurs " + h0 + " --image " + plain), 0);
  std::string images[2];
  for (const int k : {0, 2}) {
    const std::string affinage = "--affinage " + std::to_string(k) + " ";
    const std::string empreinte = Sortie(options + affinage + erosion + "--empreinte");
    ASSERT_EQ(empreinte.size(), 17u);
    EXPECT_NE(empreinte, Sortie(options + affinage + "--empreinte"));
    ASSERT_EQ(Lancer(options + affinage + erosion + "--hauteurs " + png + " --image " + image), 0);
    const PngLu lu = LirePng(png);
    EXPECT_EQ(lu.textes.at("quelvan-empreinte") + "\n", empreinte);
    EXPECT_EQ(LirePng(image).textes.at("quelvan-empreinte") + "\n", empreinte);
    EXPECT_NE(lu.textes.at("quelvan-parametres").find(" socle=auto erosion=30 pluie=200 talus=10"), std::string::npos);
    for (const std::string& source : {png, image}) {
      EXPECT_EQ(Sortie("--depuis " + source + " --empreinte"), empreinte) << source;
      EXPECT_EQ(Sortie("--depuis " + source + " --erosion 0 --affinage 0 --empreinte"), nu) << source;
    }
    // The picture draws the landscape eroded at its own size, refined exports or not.
    images[k / 2] = OctetsPixels(image);
  }
  EXPECT_EQ(images[0], images[1]);
  EXPECT_NE(images[0], OctetsPixels(plain));
  // 60 x 40 pixels of 3 bytes, 7200 in all. This also rules out that the two pictures matched
  // because both failed to decode.
  EXPECT_EQ(images[0].size(), 60u * 40 * 3);
  // The heights the tool writes are the core's erosion of the landscape.
  std::istringstream texte(Sortie(options + erosion + "--hauteurs -"));
  // The tool's text is already captured, so the terrain can be reset and built again here.
  // EroderAltitudes changes Altitudes in place, and H then reads the eroded heights.
  ReinitialiserTerrain();
  CommandeConstruction({5, 5, 200});
  TErosion e;
  e.pas = 30;
  e.pluie = 200;
  e.talus = 10;
  ASSERT_TRUE(EroderAltitudes(e));
  for (int r = 0; r <= 32; ++r)
    for (int c = 0, v; c <= 32; ++c) {
      ASSERT_TRUE(texte >> v);
      ASSERT_EQ(v, H(r, c)) << r << "," << c;
    }
  // No steps: the same files, byte for byte, whatever the knobs say.
  ASSERT_EQ(Lancer(options + "--erosion 0 --pluie 900 --talus 3 --hauteurs " + png + " --image " + image), 0);
  EXPECT_EQ(Lire(png), Lire(h0));
  EXPECT_EQ(Lire(image), Lire(plain));
}

// Conformance values: the check values of eroded landscapes, the same on
// every processor and compiler the suite runs on (the README's picture,
// heavy rain on steep ground, scree alone, a refined grid, the bounds).
TEST(ExportsErodes, CheckValuesAreTheSameEverywhere) {
  // Options not listed take the tool's defaults, so a changed default alters these values just as
  // a change in the arithmetic would.
  const struct {
    const char* options;
    const char* empreinte;
  } cas[] = {
      {"--iterations 7 --erosion 200 --pluie 100 --talus 20", "af0157a4261efd02"},
      {"--numero 7 --iterations 9 --altitude 1000 --erosion 20", "8925a3e7faeaf76b"},
      {"--numero 7 --iterations 8 --erosion 30 --pluie 0 --talus 5", "7b28a6d24cd782f7"},
      {"--numero -32768 --iterations 7 --affinage 2 --erosion 20 --pluie 1000 --talus 3", "4f7bdf6deb025265"},
      {"--numero 3 --iterations 5 --erosion 2000 --pluie 1000 --talus 1", "9bcc5b9ad04ddc70"},
  };
  for (const auto& c : cas)
    EXPECT_EQ(Sortie(std::string(c.options) + " --empreinte"), std::string(c.empreinte) + "\n") << c.options;
}

TEST_F(Export, DepuisRedrawsAPictureByteForByte) {
  const std::string a = (dossier_ / "a.png").string(), b = (dossier_ / "b.png").string();
  ASSERT_EQ(Lancer("--numero 9 --iterations 4 --mode carte --niveau-mer 5 --taille 80x70 --image " + a), 0);
  ASSERT_EQ(Lancer("--depuis " + a + " --image " + b), 0);
  // Compares whole files, so the text chunks and the compressed stream must match as well as the
  // pixels.
  EXPECT_EQ(Lire(b), Lire(a));
  const PngLu lu = LirePng(a);
  EXPECT_EQ(lu.largeur, 80u);
  EXPECT_EQ(lu.profondeur, 8);
  EXPECT_EQ(lu.type, PNG_COLOR_TYPE_RGB);
  // No altitude was given to the run: 70 is the default, written out in full so that the file can
  // be redrawn without knowing it.
  EXPECT_EQ(lu.textes.at("quelvan-parametres").rfind("numero=9 iterations=4 altitude=70 mode=carte ", 0), 0u);
  ReinitialiserTerrain();
  CommandeConstruction({9, 4, 70});
  EXPECT_EQ(lu.textes.at("quelvan-empreinte"), Empreinte());
}

TEST_F(Export, DepuisRefusesFilesThatAreNotOursWithExitStatus2) {
  const fs::path png = Ecrire("h.png");
  const std::string octets = Lire(png);
  // Cut within its parameter text, before the pixels that --depuis never reads.
  Poser(dossier_ / "tronque.png", octets.substr(0, octets.find("quelvan-parametres") + 30));
  Poser(dossier_ / "texte.png", "P5 not a png\n");
  const uint32_t noir[4] = {};
  // A sound PNG without our key, then one with the key but 99 iterations, which is out of range.
  // Each is refused for its text, as the picture itself decodes.
  EcrirePngCouleur((dossier_ / "etranger.png").string(), 2, 2, noir, {{"Comment", "hello"}});
  EcrirePngCouleur((dossier_ / "abime.png").string(), 2, 2, noir, {{kCleParametres, "numero=1 iterations=99"}});
  // Changes one field of otherwise valid parameters, so that only this field can cause the
  // refusal. If the field is missing, find gives npos and replace throws, which fails the test
  // rather than leaving the text unchanged.
  const auto remplacer = [](std::string s, const std::string& de, const std::string& par) {
    return s.replace(s.find(de), de.size(), par);
  };
  EcrirePngCouleur((dossier_ / "affinage.png").string(), 2, 2, noir,
                   {{kCleParametres, remplacer(TexteParametres(l_), "affinage=0", "affinage=4")}});
  EcrirePngCouleur((dossier_ / "socle.png").string(), 2, 2, noir,
                   {{kCleParametres, remplacer(TexteParametres(l_), "socle=auto", "socle=0")}});
  for (const char* nom : {"tronque.png", "texte.png", "etranger.png", "abime.png", "absent.png", "affinage.png",
                          "socle.png"}) {
    const std::string chemin = (dossier_ / nom).string();
    // Each file is tried twice: on the parser in this process, for the exception and its message,
    // then through the tool, for the exit status. absent.png is never created.
    try {
      LireLigne({"--depuis", chemin});
      ADD_FAILURE() << nom;
    } catch (const EErreurOption& e) {
      EXPECT_NE(std::string(e.what()).find("--depuis"), std::string::npos) << e.what();
    }
    EXPECT_EQ(Lancer("--depuis " + chemin + " --empreinte"), 2) << nom;
  }
}

// The pixels are never read: a header claiming 65535x65535 with a few bytes
// of them still gives its parameters, at once.
TEST_F(Export, DepuisReadsNothingOfThePixels) {
  const fs::path geant = dossier_ / "geant.png";
  Poser(geant, PngGeant(TexteParametres(l_)));
  // The text chunk precedes the pixels in this file, so the parameters are complete before the
  // false size could matter.
  EXPECT_EQ(TexteParametres(LireLigne({"--depuis", geant.string()})), TexteParametres(l_));
  EXPECT_EQ(Lancer("--depuis " + geant.string() + " --empreinte"), 0);
}

TEST(Exports, UnknownEndingIsRefusedNamingTheOption) {
  // Only the last ending of the file name itself counts: "h.png.bak" ends in bak, the dot in
  // "dossier.obj/h" belongs to the folder, and ".r16" is an ending without a name.
  for (const char* nom : {"h.jpg", "h", "h.png.bak", "dossier.obj/h", ".r16"}) {
    try {
      LireLigne({"--hauteurs", nom});
      ADD_FAILURE() << nom;
    } catch (const EErreurOption& e) {
      EXPECT_NE(std::string(e.what()).find("--hauteurs"), std::string::npos) << e.what();
    }
  }
  // Case makes no difference to the ending, and "-", standard output, is written as text.
  EXPECT_EQ(FormatDepuisNom("A.PNG"), FormatHauteurs::Png);
  EXPECT_EQ(FormatDepuisNom("-"), FormatHauteurs::Texte);
  EXPECT_EQ(Lancer("--hauteurs h.tiff"), 2);
}

TEST_F(Export, FailedWriteLeavesTheOlderFileAndNoTemporary) {
  const fs::path cible = dossier_ / "ancien.pgm";
  Poser(cible, "older");
  // A writer that fails, and a stream whose descriptor goes away so that the
  // error shows only at the flush, as with a full disk.
  const std::function<void(std::FILE*)> fautes[] = {
      [](std::FILE* f) {
        std::fputs("half a new file", f);
        throw EErreurEcriture("disque plein");
      },
      [](std::FILE* f) {
        std::fputs("half a new file", f);
        ::close(fileno(f));
      },
  };
  for (const auto& faute : fautes) EXPECT_THROW(EcrireAtomique(cible.string(), faute), EErreurEcriture);
  EXPECT_EQ(Lire(cible), "older");
  // One entry: the older file alone, with no temporary left by either failure.
  EXPECT_EQ(std::distance(fs::directory_iterator(dossier_), fs::directory_iterator{}), 1);

  Poser(dossier_ / "fichier", "x");
  fs::create_directory(dossier_ / "dossier.pgm");
  // In turn: the target is a folder, its folder is missing, and twice its folder is really a file.
  // The names end in .pgm so that the options are well formed and the tool fails on writing, with
  // status 1, not on parsing, with status 2.
  const std::string cas[] = {(dossier_ / "dossier.pgm").string(), (dossier_ / "absent" / "h.pgm").string(),
                             (dossier_ / "fichier" / "h.pgm").string(), "/proc/version/h.pgm"};
  for (const std::string& chemin : cas) {
    EXPECT_THROW(EcrireAtomique(chemin, [](std::FILE* f) { std::fputs("x", f); }), EErreurEcriture) << chemin;
    EXPECT_EQ(Lancer("--iterations 2 --hauteurs " + chemin), 1) << chemin;
  }
  EXPECT_EQ(Lire(dossier_ / "fichier"), "x");
  // The three entries are ancien.pgm, fichier and dossier.pgm; none of the failed writes added
  // one.
  EXPECT_EQ(std::distance(fs::directory_iterator(dossier_), fs::directory_iterator{}), 3);
}

TEST_F(Export, ReplacedFileKeepsItsModeAndHasTheNewContents) {
  const fs::path cible = dossier_ / "h.txt";
  Poser(cible, "older");
  ::chmod(cible.c_str(), 0640);
  Ecrire("h.txt");
  struct stat etat;
  ASSERT_EQ(::stat(cible.c_str(), &etat), 0);
  // An atomic write puts a new file in the old one's place, so its permissions survive only if
  // they are carried over. The mask leaves out the file type bits that st_mode also holds.
  EXPECT_EQ(etat.st_mode & 0777, 0640u);
  EXPECT_EQ(Lire(cible).rfind("# quelvan-parametres: ", 0), 0u);
}
