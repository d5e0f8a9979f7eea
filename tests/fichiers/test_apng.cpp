// SPDX-License-Identifier: MIT
// Animated PNG files put together from single frames: chunk order, sequence numbers, frames read back, refusals.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstring>
#include <string>
#include <vector>

#include "fichiers/apng.h"
#include "fichiers/png_bandes.h"
#include "fichiers/png_formats.h"

namespace {

// What a function writes to a sink, as bytes.
template <class F>
std::vector<uint8_t> Ecrit(F ecrire) {
  PuitsMemoire puits;
  ecrire(puits);
  return puits.Octets();
}

// Pixel i holds teinte times i % 7, so tints that differ give frames that differ. The last two
// arguments ask for 3 bands on 1 thread. The ASSERT leaves the lambda only: after a failure Png
// still returns what was written.
std::vector<uint8_t> Png(int largeur, int hauteur, uint32_t teinte, const std::vector<TexteFichier>& textes = {}) {
  std::vector<uint32_t> pixels(static_cast<size_t>(largeur) * hauteur);
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = teinte * static_cast<uint32_t>(i % 7);
  return Ecrit([&](PuitsMemoire& f) {
    ASSERT_TRUE(EcrirePngBandes(f, kFormatCouleur, largeur, hauteur, pixels.data(), TFiltrePng::Dessus, textes, 3, 1));
  });
}

// Big-endian, as PNG stores its numbers; d must hold four bytes from i on.
uint32_t Nombre(const std::vector<uint8_t>& d, size_t i) {
  return (uint32_t{d[i]} << 24) | (uint32_t{d[i + 1]} << 16) | (uint32_t{d[i + 2]} << 8) | d[i + 3];
}

std::vector<uint8_t> Gonfler(const uint8_t* d, size_t n) {
  std::vector<uint8_t> sortie(1 << 20);
  // In: the room, 1 MiB; out: the length inflated. A 9 x 5 frame needs 5 rows of 1 + 27 bytes, 140
  // in all.
  uLongf taille = sortie.size();
  EXPECT_EQ(uncompress(sortie.data(), &taille, d, n), Z_OK);
  sortie.resize(taille);
  return sortie;
}

// The zlib stream may be split over several IDAT chunks, none of which inflates alone, so they are
// joined first. The result keeps each row's filter byte.
std::vector<uint8_t> Pixels(const std::vector<uint8_t>& png) {
  std::vector<uint8_t> idat;
  for (const ChunkPng& c : ChunksPng(png))
    if (c.type == "IDAT") idat.insert(idat.end(), c.donnees.begin(), c.donnees.end());
  return Gonfler(idat.data(), idat.size());
}

}  // namespace

TEST(Apng, FramesFollowTheFirstsHeaderEachBehindItsControlChunkInSequence) {
  const std::vector<std::vector<uint8_t>> images = {Png(9, 5, 0x010203, {{"quelvan-parametres", "numero=1"}}),
                                                    Png(9, 5, 0x302010), Png(9, 5, 0x0A0B0C)};
  const std::vector<uint8_t> apng = Ecrit([&](PuitsMemoire& f) {
    TApng a(f, 3, 40);
    for (const auto& i : images) ASSERT_TRUE(a.Ajouter(i));
    ASSERT_TRUE(a.Terminer());
  });
  const std::vector<ChunkPng> chunks = ChunksPng(apng);
  std::string ordre;
  for (const ChunkPng& c : chunks) ordre += c.type + " ";
  EXPECT_EQ(ordre, "IHDR acTL tEXt fcTL IDAT fcTL fdAT fcTL fdAT IEND ");
  ASSERT_EQ(chunks.size(), 10u);
  EXPECT_EQ(chunks[0].donnees, ChunksPng(images[0])[0].donnees);
  EXPECT_EQ(Nombre(chunks[1].donnees, 0), 3u);  // frames
  EXPECT_EQ(Nombre(chunks[1].donnees, 4), 0u);  // played without end
  // The length is given because the key ends with a NUL, where a plain literal would stop: 18 + 1
  // + 8 = 27.
  EXPECT_EQ(std::string(chunks[2].donnees.begin(), chunks[2].donnees.end()), std::string("quelvan-parametres\0numero=1", 27));
  // fcTL: sequence, 9 x 5 at 0, 0, 40/1000 s, nothing disposed, drawn as it is.
  const uint32_t sequences[] = {0, 1, 3};
  // Places of the fcTL chunks in the order checked above, each frame's data one further. fcTL and
  // fdAT share one counter and IDAT takes no number: fcTL 0, IDAT, fcTL 1, fdAT 2, fcTL 3, fdAT 4.
  const size_t controles[] = {3, 5, 7};
  for (int k = 0; k < 3; ++k) {
    const std::vector<uint8_t>& c = chunks[controles[k]].donnees;
    ASSERT_EQ(c.size(), 26u);
    EXPECT_EQ(Nombre(c, 0), sequences[k]);
    EXPECT_EQ(Nombre(c, 4), 9u);
    EXPECT_EQ(Nombre(c, 8), 5u);
    EXPECT_EQ(Nombre(c, 12), 0u);
    EXPECT_EQ(Nombre(c, 16), 0u);
    EXPECT_EQ(c[20] * 256 + c[21], 40);
    EXPECT_EQ(c[22] * 256 + c[23], 1000);
    EXPECT_EQ(c[24], 0);
    EXPECT_EQ(c[25], 0);
    // The frame's pixels are those of its own file.
    const std::vector<uint8_t>& d = chunks[controles[k] + 1].donnees;
    if (k == 0) {
      EXPECT_EQ(Gonfler(d.data(), d.size()), Pixels(images[0]));
    } else {
      // An fdAT begins with its own sequence number, the one after its fcTL's; the zlib stream
      // starts behind those 4 bytes.
      EXPECT_EQ(Nombre(d, 0), sequences[k] + 1);
      EXPECT_EQ(Gonfler(d.data() + 4, d.size() - 4), Pixels(images[k]));
    }
  }
}

TEST(Apng, AFrameUnlikeTheFirstOrOneTooManyIsRefusedAndWritesNothing) {
  std::vector<uint8_t> abime = Png(9, 5, 0x010101);
  // The signature takes 8 bytes and IHDR 25, so byte 40 is the last letter of the second chunk's
  // type, which the CRC covers.
  abime[40] ^= 1;  // within a chunk: its CRC no longer holds
  std::vector<uint8_t> queue = Png(9, 5, 0x010101);
  queue.push_back(0);
  struct {
    const char* nom;
    std::vector<uint8_t> image;
  } const cas[] = {{"another width", Png(8, 5, 1)}, {"another height", Png(9, 6, 1)},
                   {"a broken CRC", abime},          {"bytes after IEND", queue},
                   {"no PNG at all", {1, 2, 3}},      {"nothing", {}}};
  for (const auto& c : cas) {
    size_t avant = 0, apres = 0;
    Ecrit([&](PuitsMemoire& f) {
      TApng a(f, 2, 40);
      ASSERT_TRUE(a.Ajouter(Png(9, 5, 2)));
      avant = f.Octets().size();
      EXPECT_FALSE(a.Ajouter(c.image)) << c.nom;
      apres = f.Octets().size();
      // The refused frame must not be counted: with one of the two announced, the end is refused
      // too.
      EXPECT_FALSE(a.Terminer()) << "one frame of two";
    });
    EXPECT_EQ(apres, avant) << c.nom;
  }
  Ecrit([&](PuitsMemoire& f) {
    TApng a(f, 1, 40);
    ASSERT_TRUE(a.Ajouter(Png(9, 5, 2)));
    EXPECT_FALSE(a.Ajouter(Png(9, 5, 2))) << "more frames than announced";
    // Refusing the extra frame leaves the animation whole, so it can still be ended.
    EXPECT_TRUE(a.Terminer());
  });
}
