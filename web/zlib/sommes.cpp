// SPDX-License-Identifier: MIT
// CRC-32 (the PNG chunks') and Adler-32 (the zlib stream's), with zlib's results.
#include "web/zlib/zlib.h"

#include <array>

namespace {

constexpr uint32_t kBase = 65521;  // the largest prime below 2^16

constexpr std::array<uint32_t, 256> TableCrc() {
  std::array<uint32_t, 256> t{};
  for (uint32_t n = 0; n < 256; ++n) {
    uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    t[n] = c;
  }
  return t;
}
constexpr std::array<uint32_t, 256> kTableCrc = TableCrc();

}  // namespace

uLong crc32_z(uLong crc, const unsigned char* octets, std::size_t n) {
  uint32_t c = static_cast<uint32_t>(crc) ^ 0xFFFFFFFFu;
  for (std::size_t i = 0; i < n; ++i) c = kTableCrc[(c ^ octets[i]) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

uLong crc32(uLong crc, const unsigned char* octets, unsigned int n) { return crc32_z(crc, octets, n); }

uLong adler32_z(uLong adler, const unsigned char* octets, std::size_t n) {
  uint32_t a = static_cast<uint32_t>(adler) & 0xFFFF;
  uint32_t b = static_cast<uint32_t>(adler) >> 16;
  // 5552 bytes at most between reductions keep b below 2^32 (zlib's NMAX).
  while (n > 0) {
    const std::size_t bloc = n < 5552 ? n : 5552;
    for (std::size_t i = 0; i < bloc; ++i) {
      a += octets[i];
      b += a;
    }
    a %= kBase;
    b %= kBase;
    octets += bloc;
    n -= bloc;
  }
  return (b << 16) | a;
}

uLong adler32_combine(uLong adler1, uLong adler2, z_off_t longueur2) {
  // A then B: a = a1 + a2 - 1, b = b1 + b2 + len2 * (a1 - 1), modulo kBase.
  const uint64_t reste = static_cast<uint64_t>(longueur2) % kBase;
  const uint64_t a1 = adler1 & 0xFFFF, b1 = (adler1 >> 16) & 0xFFFF;
  const uint64_t a2 = adler2 & 0xFFFF, b2 = (adler2 >> 16) & 0xFFFF;
  const uint64_t a = (a1 + a2 + kBase - 1) % kBase;
  const uint64_t b = (b1 + b2 + reste * a1 % kBase + kBase - reste) % kBase;
  return static_cast<uLong>((b << 16) | a);
}
