// SPDX-License-Identifier: MIT
// The two checksums of our PNG files: eight bytes a step for the CRC, Adler-32's sums sixteen bytes a turn.
#include "fichiers/sommes_controle.h"

namespace {

constexpr uint32_t kBase = 65521;  // the largest prime below 2^16
// The most bytes between two reductions that keep b below 2^32 even when
// every byte is 255 and a and b start at kBase - 1 (zlib's NMAX).
constexpr size_t kBlocAdler = 5552;

// Table k gives the CRC of a byte followed by k zero bytes, so that eight
// bytes are taken in one step (each through its own table) instead of one
// by one. Filled at first use: no 8 KiB of constants in the page's module.
struct TablesCrc {
  uint32_t t[8][256];
  TablesCrc() {
    for (uint32_t n = 0; n < 256; ++n) {
      uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[0][n] = c;
    }
    for (uint32_t n = 0; n < 256; ++n)
      for (int k = 1; k < 8; ++k) t[k][n] = (t[k - 1][n] >> 8) ^ t[0][t[k - 1][n] & 0xFF];
  }
};

const TablesCrc& Tables() {
  static const TablesCrc tables;
  return tables;
}

// Four bytes as a little-endian word, whatever the machine's order.
uint32_t Mot(const uint8_t* o) {
  return uint32_t{o[0]} | uint32_t{o[1]} << 8 | uint32_t{o[2]} << 16 | uint32_t{o[3]} << 24;
}

}  // namespace

uint32_t Crc32(uint32_t crc, const uint8_t* o, size_t n) {
  const auto& t = Tables().t;
  uint32_t c = ~crc;
  for (; n >= 8; o += 8, n -= 8) {
    const uint32_t a = c ^ Mot(o), b = Mot(o + 4);
    c = t[7][a & 0xFF] ^ t[6][(a >> 8) & 0xFF] ^ t[5][(a >> 16) & 0xFF] ^ t[4][a >> 24] ^ t[3][b & 0xFF] ^
        t[2][(b >> 8) & 0xFF] ^ t[1][(b >> 16) & 0xFF] ^ t[0][b >> 24];
  }
  for (; n > 0; ++o, --n) c = t[0][(c ^ *o) & 0xFF] ^ (c >> 8);
  return ~c;
}

uint32_t Adler32(uint32_t adler, const uint8_t* o, size_t n) {
  uint32_t a = adler & 0xFFFF, b = adler >> 16;
  while (n > 0) {
    const size_t bloc = n < kBlocAdler ? n : kBlocAdler;
    size_t i = 0;
    // Sixteen bytes a turn of the loop: fewer turns, the same sums.
    for (; i + 16 <= bloc; i += 16)
      for (size_t k = 0; k < 16; ++k) {
        a += o[i + k];
        b += a;
      }
    for (; i < bloc; ++i) {
      a += o[i];
      b += a;
    }
    a %= kBase;
    b %= kBase;
    o += bloc;
    n -= bloc;
  }
  return b << 16 | a;
}

uint32_t Adler32Combiner(uint32_t adler1, uint32_t adler2, uint64_t longueur2) {
  // A then B: a = a1 + a2 - 1 and b = b1 + b2 + len2 (a1 - 1), modulo kBase
  // (every term below kBase^2 + 3 kBase, far from 2^64).
  const uint64_t reste = longueur2 % kBase;
  const uint64_t a1 = adler1 & 0xFFFF, b1 = adler1 >> 16;
  const uint64_t a2 = adler2 & 0xFFFF, b2 = adler2 >> 16;
  const uint64_t a = (a1 + a2 + kBase - 1) % kBase;
  const uint64_t b = (b1 + b2 + reste * a1 % kBase + kBase - reste) % kBase;
  return static_cast<uint32_t>(b << 16 | a);
}
