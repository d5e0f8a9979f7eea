// SPDX-License-Identifier: MIT
// PNG files read back chunk by chunk, for the tests of the writers.
#pragma once

#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The chunks of a PNG file with their CRCs checked, and its IDAT data
// inflated by zlib (which checks the Adler-32).
struct Morceaux {
  std::vector<std::string> types;
  std::string idat, inflate;
  bool crc = true;
  size_t premierIdat = 0;  // the first IDAT chunk's length
};

inline Morceaux LireMorceaux(const std::string& png) {
  Morceaux m;
  for (size_t i = 8; i + 12 <= png.size();) {
    uint32_t n = 0;
    for (int k = 0; k < 4; ++k) n = n * 256 + static_cast<unsigned char>(png[i + k]);
    const std::string type = png.substr(i + 4, 4), donnees = png.substr(i + 8, n);
    uint32_t crc = 0;
    for (int k = 0; k < 4; ++k) crc = crc * 256 + static_cast<unsigned char>(png[i + 8 + n + k]);
    const std::string corps = type + donnees;
    m.crc = m.crc && crc == crc32(0, reinterpret_cast<const Bytef*>(corps.data()), static_cast<uInt>(corps.size()));
    if (m.types.empty() || m.types.back() != type || type != "IDAT") m.types.push_back(type);
    if (type == "IDAT" && m.idat.empty()) m.premierIdat = n;
    if (type == "IDAT") m.idat += donnees;
    i += 12 + n;
  }
  // The whole stream and nothing after it; left empty otherwise.
  z_stream z{};
  if (inflateInit(&z) != Z_OK) return m;
  z.next_in = reinterpret_cast<Bytef*>(m.idat.data());
  z.avail_in = static_cast<uInt>(m.idat.size());
  std::string sortie;
  int r;
  do {
    char tampon[1 << 16];
    z.next_out = reinterpret_cast<Bytef*>(tampon);
    z.avail_out = sizeof tampon;
    r = inflate(&z, Z_NO_FLUSH);
    sortie.append(tampon, sizeof tampon - z.avail_out);
  } while (r == Z_OK);
  if (r == Z_STREAM_END && z.avail_in == 0) m.inflate = std::move(sortie);
  inflateEnd(&z);
  return m;
}
