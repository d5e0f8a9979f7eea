// SPDX-License-Identifier: MIT
// PNG chunks written directly, and the IDAT stream deflated band by band in parallel.
#include "cli/png_gris16_bandes.h"

#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>

#include "cli/ecriture.h"

namespace {

void Ajouter32(std::vector<uint8_t>& o, uint32_t v) {
  for (int k = 3; k >= 0; --k) o.push_back(static_cast<uint8_t>(v >> (8 * k)));
}

// Length, type, data, CRC of type and data.
void EcrireChunk(std::FILE* f, const char* type, const uint8_t* donnees, std::size_t taille) {
  std::vector<uint8_t> tete;
  Ajouter32(tete, static_cast<uint32_t>(taille));
  tete.insert(tete.end(), type, type + 4);
  uLong crc = crc32(0, reinterpret_cast<const Bytef*>(type), 4);
  if (taille) crc = crc32_z(crc, donnees, taille);
  std::vector<uint8_t> queue;
  Ajouter32(queue, static_cast<uint32_t>(crc));
  std::fwrite(tete.data(), 1, tete.size(), f);
  if (taille) std::fwrite(donnees, 1, taille, f);
  std::fwrite(queue.data(), 1, queue.size(), f);
}

struct Bande {
  int debut = 0, fin = 0;         // rows
  std::vector<uint8_t> deflate;   // raw deflate, ending on a byte boundary
  uLong adler = 1;                // of the filtered rows alone
  uLong octets = 0;
  bool ok = false;
};

// Row y as the file holds it: the filter byte 2 ("up"), then each byte of the
// big-endian samples less the same byte of the row above (0 above row 0).
void LigneFiltree(const uint16_t* valeurs, int largeur, int y, uint8_t* ligne) {
  ligne[0] = 2;
  const uint16_t* v = valeurs + static_cast<std::size_t>(y) * largeur;
  for (int x = 0; x < largeur; ++x) {
    const uint16_t haut = y ? v[x - largeur] : 0;
    ligne[1 + 2 * x] = static_cast<uint8_t>((v[x] >> 8) - (haut >> 8));
    ligne[2 + 2 * x] = static_cast<uint8_t>((v[x] & 0xFF) - (haut & 0xFF));
  }
}

void ComprimerBande(Bande& b, const uint16_t* valeurs, int largeur, bool derniere) {
  z_stream z{};
  if (deflateInit2(&z, 1, Z_DEFLATED, -15, 8, Z_RLE) != Z_OK) return;
  std::vector<uint8_t> ligne(1 + 2 * static_cast<std::size_t>(largeur));
  b.deflate.resize(deflateBound(&z, static_cast<uLong>(ligne.size()) * (b.fin - b.debut)) + 64);
  z.next_out = b.deflate.data();
  z.avail_out = static_cast<uInt>(b.deflate.size());
  bool ok = true;
  for (int y = b.debut; y < b.fin && ok; ++y) {
    LigneFiltree(valeurs, largeur, y, ligne.data());
    b.adler = adler32_z(b.adler, ligne.data(), ligne.size());
    b.octets += static_cast<uLong>(ligne.size());
    z.next_in = ligne.data();
    z.avail_in = static_cast<uInt>(ligne.size());
    const int fin = y + 1 < b.fin ? Z_NO_FLUSH : derniere ? Z_FINISH : Z_SYNC_FLUSH;
    const int r = deflate(&z, fin);
    ok = z.avail_in == 0 && (r == Z_OK || r == Z_BUF_ERROR || (fin == Z_FINISH && r == Z_STREAM_END));
    if (fin == Z_FINISH) ok = ok && r == Z_STREAM_END;
  }
  b.deflate.resize(b.deflate.size() - z.avail_out);
  deflateEnd(&z);
  b.ok = ok;
}

// On a thread of its own: nothing may escape it; a failure leaves b.ok false.
void Comprimer(Bande& b, const uint16_t* valeurs, int largeur, bool derniere) noexcept {
  try {
    ComprimerBande(b, valeurs, largeur, derniere);
  } catch (...) {
    b.ok = false;
  }
}

}  // namespace

void EcrirePngGris16Bandes(std::FILE* f, int largeur, int hauteur, const uint16_t* valeurs,
                           const std::vector<TexteFichier>& textes, int bandes) {
  bandes = std::clamp(bandes, 1, hauteur);
  std::vector<Bande> b(static_cast<std::size_t>(bandes));
  for (int i = 0; i < bandes; ++i) {
    b[i].debut = static_cast<int>(static_cast<int64_t>(hauteur) * i / bandes);
    b[i].fin = static_cast<int>(static_cast<int64_t>(hauteur) * (i + 1) / bandes);
  }
  {
    // Band 0 here, one thread for each other band; a thread that cannot be
    // started leaves its bands to this one.
    std::vector<std::thread> fils;
    int i = 1;
    try {
      for (; i < bandes; ++i)
        fils.emplace_back([&b, i, valeurs, largeur, bandes] { Comprimer(b[i], valeurs, largeur, i + 1 == bandes); });
    } catch (const std::exception&) {
    }
    for (int k = i; k < bandes; ++k) Comprimer(b[k], valeurs, largeur, k + 1 == bandes);
    Comprimer(b[0], valeurs, largeur, bandes == 1);
    for (std::thread& t : fils) t.join();
  }
  uLong adler = 1;
  for (const Bande& x : b) {
    if (!x.ok) throw EErreurEcriture("compression des altitudes impossible (zlib)");
    adler = adler32_combine(adler, x.adler, static_cast<z_off_t>(x.octets));
  }

  static const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::fwrite(signature, 1, sizeof signature, f);
  std::vector<uint8_t> ihdr;
  Ajouter32(ihdr, static_cast<uint32_t>(largeur));
  Ajouter32(ihdr, static_cast<uint32_t>(hauteur));
  ihdr.insert(ihdr.end(), {16, 0, 0, 0, 0});  // 16 bits, greyscale, deflate, adaptive filters, no interlace
  EcrireChunk(f, "IHDR", ihdr.data(), ihdr.size());
  for (const TexteFichier& t : textes) {
    std::vector<uint8_t> texte(t.cle.begin(), t.cle.end());
    texte.push_back(0);
    texte.insert(texte.end(), t.valeur.begin(), t.valeur.end());
    EcrireChunk(f, "tEXt", texte.data(), texte.size());
  }
  // The zlib header: deflate, 32 KiB window, no dictionary, a multiple of 31.
  static const uint8_t zlib[2] = {0x78, 0x01};
  EcrireChunk(f, "IDAT", zlib, sizeof zlib);
  for (const Bande& x : b) EcrireChunk(f, "IDAT", x.deflate.data(), x.deflate.size());
  std::vector<uint8_t> somme;
  Ajouter32(somme, static_cast<uint32_t>(adler));
  EcrireChunk(f, "IDAT", somme.data(), somme.size());
  EcrireChunk(f, "IEND", nullptr, 0);
}
