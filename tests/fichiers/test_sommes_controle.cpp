// SPDX-License-Identifier: MIT
// The files' CRC-32 and Adler-32 against zlib's, whole and in pieces, around their block sizes.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

#include "fichiers/sommes_controle.h"

namespace {

// Bytes of a kind: zeros, all 255 (the largest sums Adler-32 must reduce in
// time), or a pseudo-random run.
std::vector<uint8_t> Octets(size_t n, int genre) {
  std::vector<uint8_t> o(n);
  uint32_t x = 12345u + static_cast<uint32_t>(n);
  for (size_t i = 0; i < n; ++i) {
    x = x * 1103515245u + 12345u;
    o[i] = genre == 0 ? 0 : genre == 1 ? 255 : static_cast<uint8_t>(x >> 23);
  }
  return o;
}

// Lengths around the CRC's eight-byte step and Adler-32's 5552-byte blocks.
const size_t kLongueurs[] = {0, 1, 7, 8, 9, 15, 16, 17, 63, 64, 65, 5551, 5552, 5553, 11103, 11104, 11105, 100003};

}  // namespace

TEST(SommesControle, AsZlibWholeAndInPieces) {
  for (const int genre : {0, 1, 2})
    for (const size_t n : kLongueurs) {
      const std::vector<uint8_t> o = Octets(n, genre);
      const std::string cas = "genre " + std::to_string(genre) + ", " + std::to_string(n) + " bytes";
      const uint32_t crc = static_cast<uint32_t>(crc32_z(0, o.data(), n));
      const uint32_t adler = static_cast<uint32_t>(adler32_z(1, o.data(), n));
      EXPECT_EQ(Crc32(0, o.data(), n), crc) << cas;
      EXPECT_EQ(Adler32(kAdler32Debut, o.data(), n), adler) << cas;
      // From the largest sums there are: a block one byte too long overflows.
      // (zlib answers its initial value to no bytes at all.)
      if (n > 0) {
        EXPECT_EQ(Adler32(0xFFF0FFF0u, o.data(), n), static_cast<uint32_t>(adler32_z(0xFFF0FFF0u, o.data(), n)))
            << cas;
      }
      // Continued from any cut, and combined from the two parts' own sums.
      for (const size_t coupe : {size_t{1}, size_t{3}, size_t{8}, size_t{5552}, n / 2}) {
        if (coupe > n) continue;
        const uint8_t* b = o.data() + coupe;
        EXPECT_EQ(Crc32(Crc32(0, o.data(), coupe), b, n - coupe), crc) << cas << ", cut at " << coupe;
        const uint32_t premier = Adler32(kAdler32Debut, o.data(), coupe);
        EXPECT_EQ(Adler32(premier, b, n - coupe), adler) << cas << ", cut at " << coupe;
        EXPECT_EQ(Adler32Combiner(premier, Adler32(kAdler32Debut, b, n - coupe), n - coupe), adler)
            << cas << ", cut at " << coupe;
      }
    }
}

// The combination for lengths a row or a band may have, multiples of the
// modulus and beyond 2^32 included (a large picture's bands), as zlib's.
TEST(SommesControle, CombinedAsZlibForAnyLength) {
  const uint32_t sommes[] = {1, 0xFFF0FFF0u, 0x12345678u, 0xFFF00001u};
  const uint64_t longueurs[] = {0, 1, 65520, 65521, 65522, 5552, uint64_t{1} << 32, (uint64_t{1} << 32) + 65521 * 3 + 7,
                                uint64_t{123456789012}};
  for (const uint32_t a : sommes)
    for (const uint32_t b : sommes)
      for (const uint64_t n : longueurs)
        EXPECT_EQ(Adler32Combiner(a, b, n), static_cast<uint32_t>(adler32_combine(a, b, static_cast<z_off_t>(n))))
            << std::hex << a << " " << b << std::dec << " " << n;
}
