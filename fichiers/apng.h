// SPDX-License-Identifier: MIT
// An animated PNG put together from the PNG files of its frames.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "fichiers/puits.h"

// One chunk of a PNG file: its type and its data (length and CRC implied).
struct ChunkPng {
  std::string type;
  std::vector<uint8_t> donnees;
};

// The chunks of a whole PNG file as our writers make it (signature, then
// chunks up to IEND, every CRC sound); an empty list for anything else.
std::vector<ChunkPng> ChunksPng(const std::vector<uint8_t>& fichier);

// Writes an APNG to a sink frame by frame: every frame a PNG file of the same
// size and format. The first frame's chunks before its pixels (IHDR, texts)
// open the file, followed by acTL (images frames, played without end); each
// frame then has its fcTL (the whole picture, shown delaiMs / 1000 s, its
// pixels replacing the last) and its pixel data in one chunk, IDAT for the
// first (the picture a reader without animation shows) and fdAT after. Sequence
// numbers count the fcTL and fdAT chunks from 0.
class TApng {
 public:
  TApng(TPuits& puits, int images, int delaiMs);
  // Returns false, having written nothing, for a file that is not a PNG
  // like the first or when more frames come than announced.
  [[nodiscard]] bool Ajouter(const std::vector<uint8_t>& png);
  // IEND; false if fewer frames came than announced.
  [[nodiscard]] bool Terminer();

 private:
  void Ecrire(const char* type, const std::vector<uint8_t>& donnees);
  TPuits& puits_;
  uint32_t images_;
  uint16_t delaiMs_;
  uint32_t vues_ = 0;
  uint32_t sequence_ = 0;
  std::vector<uint8_t> ihdr_;
};
