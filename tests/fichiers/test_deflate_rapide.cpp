// SPDX-License-Identifier: MIT
// The picture encoder's deflate: every stream zlib reads back as the data, joined streams as one; Huffman lengths within their limit.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "fichiers/deflate_rapide.h"
#include "fichiers/huffman_deflate.h"

namespace {

// The raw deflate stream inflated, or "" with zlib's complaint.
std::vector<uint8_t> Inflater(const std::vector<TDeflateRapide::TMorceau>& morceaux, std::size_t attendu,
                              std::string& erreur) {
  // The pieces are laid end to end in the order given, so several streams in one vector are read
  // as one.
  std::vector<uint8_t> flux;
  for (const TDeflateRapide::TMorceau& m : morceaux) flux.insert(flux.end(), m.octets.get(), m.octets.get() + m.taille);
  z_stream z{};
  // Negative window bits mean raw deflate, with no header and no check value: wrong bytes show
  // only when the caller compares the result.
  EXPECT_EQ(inflateInit2(&z, -15), Z_OK);
  // The 64 spare bytes let a stream that gives slightly too much come back with its surplus, and
  // leave room to write even when nothing is expected.
  std::vector<uint8_t> sortie(attendu + 64);
  z.next_in = const_cast<uint8_t*>(flux.data());
  z.avail_in = static_cast<uInt>(flux.size());
  z.next_out = sortie.data();
  z.avail_out = static_cast<uInt>(sortie.size());
  const int r = inflate(&z, Z_FINISH);
  if (r != Z_STREAM_END) erreur = std::string("inflate: ") + std::to_string(r) + (z.msg ? z.msg : "");
  if (z.avail_in != 0) erreur += " ; octets en trop";
  sortie.erase(sortie.begin() + static_cast<std::ptrdiff_t>(z.total_out), sortie.end());
  inflateEnd(&z);
  return sortie;
}

struct Cas {
  const char* nom;
  std::vector<uint8_t> donnees;
};

std::vector<Cas> Donnees() {
  // The fixed seed gives the same bytes on every run.
  std::mt19937 alea(12);
  std::vector<Cas> cas;
  cas.push_back({"rien", {}});
  cas.push_back({"un octet", {7}});
  cas.push_back({"zéros", std::vector<uint8_t>(100003, 0)});
  std::vector<uint8_t> pixels;
  for (int k = 0; k < 90000; ++k) pixels.push_back(static_cast<uint8_t>(k % 3 == 0 ? 200 : k % 3 == 1 ? 17 : 5));
  cas.push_back({"un pixel répété", pixels});
  std::vector<uint8_t> hasard(300000);
  for (uint8_t& o : hasard) o = static_cast<uint8_t>(alea());
  cas.push_back({"hasard (plusieurs blocs)", hasard});
  // Runs of every length about the limits of the length codes, between
  // bytes that break them, and pixels of 2 to 4 bytes repeated.
  std::vector<uint8_t> melange;
  // Lengths go one by one to 270, past deflate's longest match of 258, then by 37 up to 566. For l
  // = 13: thirteen bytes of 13, four times 1 2 3 4, then one random byte.
  for (int l = 1; l < 600; l += (l < 270 ? 1 : 37)) {
    melange.insert(melange.end(), static_cast<std::size_t>(l), static_cast<uint8_t>(l));
    for (int r = 0; r < l % 9; ++r) melange.insert(melange.end(), {1, 2, 3, 4});
    melange.push_back(static_cast<uint8_t>(alea()));
  }
  cas.push_back({"mélange", melange});
  return cas;
}

}  // namespace

TEST(DeflateRapide, ZlibReadsBackTheDataWhateverThePixelAndTheCalls) {
  for (const Cas& c : Donnees())
    for (const int pas : {1, 2, 3, 4})
      for (const std::size_t appel : {std::size_t{1}, std::size_t{7}, std::size_t{11521}, std::size_t{1} << 20}) {
        // One-byte calls are thus made for the empty and one-byte cases; the other data are longer
        // than 20000 bytes.
        if (appel == 1 && c.donnees.size() > 20000) continue;
        std::vector<TDeflateRapide::TMorceau> flux;
        TDeflateRapide d(flux, pas);
        // The last call takes what is left: 100003 bytes by 11521 make eight full calls and one of
        // 7835. Empty data make no call at all, and Terminer alone must give a valid stream.
        for (std::size_t k = 0; k < c.donnees.size(); k += appel)
          d.Ajouter(c.donnees.data() + k, std::min(appel, c.donnees.size() - k));
        d.Terminer(true);
        std::string erreur;
        EXPECT_EQ(Inflater(flux, c.donnees.size(), erreur), c.donnees) << c.nom << ", pas " << pas << ", appels de " << appel;
        EXPECT_EQ(erreur, "") << c.nom << ", pas " << pas << ", appels de " << appel;
      }
}

TEST(DeflateRapide, StreamsEndedOnAByteBoundaryJoinIntoOne) {
  const std::vector<Cas> cas = Donnees();
  std::vector<TDeflateRapide::TMorceau> flux;
  std::vector<uint8_t> attendu;
  for (std::size_t i = 0; i < cas.size(); ++i) {
    // A new encoder for each stream, all adding their pieces to the same flux.
    TDeflateRapide d(flux, 3);
    d.Ajouter(cas[i].donnees.data(), cas[i].donnees.size());
    // Only the last stream is ended as final. inflate stops at the first final block, so an
    // earlier one would leave bytes unread and fill erreur.
    d.Terminer(i + 1 == cas.size());
    attendu.insert(attendu.end(), cas[i].donnees.begin(), cas[i].donnees.end());
  }
  std::string erreur;
  EXPECT_EQ(Inflater(flux, attendu.size(), erreur), attendu);
  EXPECT_EQ(erreur, "");
}

// A run costs about as little cut into calls (rows) as given whole: one
// 258-byte match in about 2 bits, 4064 of them.
TEST(DeflateRapide, LongRunsCostLittleWhateverTheCalls) {
  const std::vector<uint8_t> zeros(1 << 20, 0);
  for (const std::size_t appel : {zeros.size(), std::size_t{100}}) {
    std::vector<TDeflateRapide::TMorceau> flux;
    TDeflateRapide d(flux, 3);
    for (std::size_t k = 0; k < zeros.size(); k += appel) d.Ajouter(zeros.data() + k, std::min(appel, zeros.size() - k));
    d.Terminer(true);
    ASSERT_EQ(flux.size(), 1u);
    // 4064 matches of 2 bits make 1016 bytes, which leaves some room for the rest. Were a match
    // cut at each 100-byte call, about 10486 of them would take some 2600 bytes and fail here.
    EXPECT_LT(flux[0].taille, 1500u) << "appels de " << appel;
  }
}

// Fibonacci frequencies make the deepest Huffman trees there are: 39 levels
// for 40 symbols unless limited.
TEST(HuffmanDeflate, LengthsStayWithinTheirLimitAndMakeACompleteCode) {
  std::vector<uint32_t> fibonacci(286, 0);
  uint32_t a = 1, b = 1;
  for (int k = 0; k < 40; ++k) {
    // Spread over every seventh symbol, 0 to 273, so unused symbols lie between the used ones. Cut
    // to the first 19 * 7 symbols, the table keeps 19 of them, which would go 18 levels deep
    // without the 7-bit limit.
    fibonacci[static_cast<std::size_t>(k * 7)] = a;
    const uint32_t c = a + b;
    a = b;
    b = c;
  }
  std::vector<uint32_t> seul(286, 0), aucun(286, 0), egaux(286, 1);
  // With one symbol used, or none, two codes are still expected: a complete code of two has both
  // lengths at 1, 2^14 + 2^14 = 2^15.
  seul[256] = 1;
  struct Cas {
    const char* nom;
    const std::vector<uint32_t>& frequences;
    int n, maxBits;
    int codes;  // symbols given a length
  };
  for (const Cas& c : {Cas{"Fibonacci, 15 bits", fibonacci, 286, 15, 40}, Cas{"Fibonacci, 7 bits", fibonacci, 19 * 7, 7, 19},
                       Cas{"un symbole", seul, 286, 15, 2}, Cas{"aucun", aucun, 30, 15, 2},
                       Cas{"tous égaux", egaux, 286, 15, 286}}) {
    std::vector<uint8_t> l(static_cast<std::size_t>(c.n));
    LongueursHuffman(c.frequences.data(), c.n, c.maxBits, l.data());
    // Kraft's sum, in units of 2^-15: exactly 1 for a complete code.
    uint64_t kraft = 0;
    int codes = 0;
    for (int s = 0; s < c.n; ++s) {
      EXPECT_LE(l[static_cast<std::size_t>(s)], c.maxBits) << c.nom << ", symbole " << s;
      // The converse is not asked, as an unused symbol may be given a length to complete the code.
      if (c.frequences[static_cast<std::size_t>(s)]) {
        EXPECT_GT(l[static_cast<std::size_t>(s)], 0) << c.nom << ", symbole " << s;
      }
      // Length 0 means no code; counted, it would add a whole 2^15 to the sum.
      if (l[static_cast<std::size_t>(s)]) {
        kraft += uint64_t{1} << (15 - l[static_cast<std::size_t>(s)]);
        ++codes;
      }
    }
    // Less would leave bit patterns without a symbol, more could not be a prefix code. For 286
    // equal frequencies, 226 lengths of 8 and 60 of 9 give 226 * 128 + 60 * 64 = 32768.
    EXPECT_EQ(kraft, uint64_t{1} << 15) << c.nom;
    EXPECT_EQ(codes, c.codes) << c.nom;
  }
}
