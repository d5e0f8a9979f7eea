// SPDX-License-Identifier: MIT
// PNG files made chunk by chunk, for the tests of the chunk reader.
#pragma once

#include <zlib.h>

#include <cstdint>
#include <string>

inline const std::string SignaturePng("\x89PNG\r\n\x1a\n", 8);

inline std::string GrandBoutiste32(uint32_t v) {
  std::string s;
  for (int k = 3; k >= 0; --k) s += static_cast<char>(v >> (8 * k));
  return s;
}

// One chunk: its length, type, data and CRC.
inline std::string BlocPng(const std::string& type, const std::string& donnees) {
  const std::string corps = type + donnees;
  const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(corps.data()), static_cast<uInt>(corps.size()));
  return GrandBoutiste32(static_cast<uint32_t>(donnees.size())) + corps + GrandBoutiste32(static_cast<uint32_t>(crc));
}

// The header of an 8-bit RGB picture of the given size.
inline std::string IhdrPng(uint32_t largeur, uint32_t hauteur) {
  return BlocPng("IHDR", GrandBoutiste32(largeur) + GrandBoutiste32(hauteur) + std::string("\x08\x02\0\0\0", 5));
}

// A PNG file up to its pixels holding the given chunks after its header; the
// pixels are a few bytes only, whatever the size declared.
inline std::string PngAvecBlocs(const std::string& blocs, uint32_t largeur = 2, uint32_t hauteur = 2) {
  return SignaturePng + IhdrPng(largeur, hauteur) + blocs + BlocPng("IDAT", std::string("\x78\x9c\x03\0\0\0\0\x01", 8)) +
         BlocPng("IEND", "");
}

inline std::string TextePng(const std::string& cle, const std::string& texte) {
  return BlocPng("tEXt", cle + '\0' + texte);
}
