// SPDX-License-Identifier: MIT
// APNG chunks (acTL, fcTL, fdAT) around the pixel data of single PNG files.
#include "fichiers/apng.h"

#include <cstring>

#include "fichiers/sommes_controle.h"

namespace {

const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

uint32_t Lire32(const uint8_t* o) {
  return (uint32_t{o[0]} << 24) | (uint32_t{o[1]} << 16) | (uint32_t{o[2]} << 8) | o[3];
}

void Poser32(uint8_t* o, uint32_t v) {
  for (int k = 0; k < 4; ++k) o[k] = static_cast<uint8_t>(v >> (8 * (3 - k)));
}

void Ajouter32(std::vector<uint8_t>& o, uint32_t v) {
  o.resize(o.size() + 4);
  Poser32(&o[o.size() - 4], v);
}

}  // namespace

std::vector<ChunkPng> ChunksPng(const std::vector<uint8_t>& fichier) {
  std::vector<ChunkPng> chunks;
  if (fichier.size() < 8 || std::memcmp(fichier.data(), kSignature, 8) != 0) return {};
  for (size_t i = 8; i + 12 <= fichier.size();) {
    const uint32_t n = Lire32(&fichier[i]);
    if (n > fichier.size() - i - 12) return {};
    const uint8_t* type = &fichier[i + 4];
    const uint32_t crc = Crc32(Crc32(0, type, 4), type + 4, n);
    if (crc != Lire32(type + 4 + n)) return {};
    chunks.push_back({std::string(reinterpret_cast<const char*>(type), 4), {type + 4, type + 4 + n}});
    i += 12 + n;
    if (chunks.back().type == "IEND") return i == fichier.size() ? chunks : std::vector<ChunkPng>{};
  }
  return {};
}

TApng::TApng(TPuits& puits, int images, int delaiMs)
    : puits_(puits), images_(static_cast<uint32_t>(images)), delaiMs_(static_cast<uint16_t>(delaiMs)) {}

void TApng::Ecrire(const char* type, const std::vector<uint8_t>& donnees) {
  std::vector<uint8_t> tete;
  Ajouter32(tete, static_cast<uint32_t>(donnees.size()));
  tete.insert(tete.end(), type, type + 4);
  uint32_t crc = Crc32(0, tete.data() + 4, 4);
  std::vector<uint8_t> queue;
  puits_.Ecrire(tete.data(), tete.size());
  // IEND has no data (and an empty vector may hold no pointer at all).
  if (!donnees.empty()) {
    crc = Crc32(crc, donnees.data(), donnees.size());
    puits_.Ecrire(donnees.data(), donnees.size());
  }
  Ajouter32(queue, crc);
  puits_.Ecrire(queue.data(), queue.size());
}

bool TApng::Ajouter(const std::vector<uint8_t>& png) {
  const std::vector<ChunkPng> chunks = ChunksPng(png);
  if (chunks.empty() || chunks[0].type != "IHDR" || chunks[0].donnees.size() != 13 || vues_ == images_) return false;
  if (vues_ > 0 && chunks[0].donnees != ihdr_) return false;
  if (vues_ == 0) {
    ihdr_ = chunks[0].donnees;
    puits_.Ecrire(kSignature, sizeof kSignature);
    Ecrire("IHDR", ihdr_);
    std::vector<uint8_t> actl;
    Ajouter32(actl, images_);
    Ajouter32(actl, 0);  // played without end
    Ecrire("acTL", actl);
    for (const ChunkPng& c : chunks)
      if (c.type == "tEXt") Ecrire("tEXt", c.donnees);
  }
  // The whole picture (width and height as IHDR has them, offsets 0), its
  // delay, nothing disposed (the next frame covers it whole), drawn over.
  std::vector<uint8_t> fctl(26, 0);
  Poser32(&fctl[0], sequence_++);
  std::memcpy(&fctl[4], ihdr_.data(), 8);
  fctl[20] = static_cast<uint8_t>(delaiMs_ >> 8);
  fctl[21] = static_cast<uint8_t>(delaiMs_);
  fctl[22] = 1000 >> 8;
  fctl[23] = 1000 & 0xFF;
  Ecrire("fcTL", fctl);
  // The frame's pixel data in one chunk: the first frame's as IDAT, the
  // others' as fdAT behind their sequence number.
  std::vector<uint8_t> pixels;
  if (vues_ > 0) Ajouter32(pixels, sequence_++);
  for (const ChunkPng& c : chunks)
    if (c.type == "IDAT") pixels.insert(pixels.end(), c.donnees.begin(), c.donnees.end());
  Ecrire(vues_ == 0 ? "IDAT" : "fdAT", pixels);
  ++vues_;
  return true;
}

bool TApng::Terminer() {
  if (vues_ != images_) return false;
  Ecrire("IEND", {});
  return true;
}
