// SPDX-License-Identifier: MIT
// PNG chunks written directly, and the IDAT stream deflated band by band in parallel.
#include "fichiers/png_bandes.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <exception>
#include <memory>
#include <string>

#include "equipe/equipe.h"
#include "fichiers/deflate_rapide.h"
#include "fichiers/sommes_controle.h"

namespace {

// v big-endian into o[0..3], as PNG holds its numbers.
void Poser32(uint8_t* o, uint32_t v) {
  for (int k = 0; k < 4; ++k) o[k] = static_cast<uint8_t>(v >> (8 * (3 - k)));
}

// Length, type, data, CRC of type and data.
void EcrireChunk(TPuits& f, const char* type, const uint8_t* donnees, std::size_t taille) {
  uint8_t tete[8], queue[4];
  Poser32(tete, static_cast<uint32_t>(taille));
  std::memcpy(tete + 4, type, 4);
  uint32_t crc = Crc32(0, tete + 4, 4);
  if (taille) crc = Crc32(crc, donnees, taille);
  Poser32(queue, crc);
  f.Ecrire(tete, sizeof tete);
  if (taille) f.Ecrire(donnees, taille);
  f.Ecrire(queue, sizeof queue);
}

// What every band is cut from.
struct Image {
  const FormatPng& format;
  int largeur;
  const void* source;
  TFiltrePng filtre;
};

struct Bande {
  int debut = 0, fin = 0;         // rows
  std::vector<TDeflateRapide::TMorceau> deflate;  // raw deflate, ending on a byte boundary
  uint32_t adler = kAdler32Debut;  // of the filtered rows alone
  uint64_t octets = 0;
  bool ok = false;
};

// Each row as the file holds it: the filter byte (0 none, 2 "up"), then the
// row, less the row above byte by byte for "up" (0 above row 0).
void ComprimerBande(Bande& b, const Image& im, bool derniere) {
  const std::size_t n = im.format.octetsPixel * static_cast<std::size_t>(im.largeur);
  const bool dessus = im.filtre == TFiltrePng::Dessus;
  std::vector<uint8_t> ligne(1 + n), haut(dessus ? n : 0);
  ligne[0] = dessus ? 2 : 0;
  uint8_t* const brut = ligne.data() + 1;
  if (dessus && b.debut > 0) im.format.remplir(im.source, im.largeur, b.debut - 1, haut.data());
  TDeflateRapide deflate(b.deflate, static_cast<int>(im.format.octetsPixel));
  for (int y = b.debut; y < b.fin; ++y) {
    im.format.remplir(im.source, im.largeur, y, brut);
    if (dessus) FiltrerDessus(brut, haut.data(), n);
    b.adler = Adler32(b.adler, ligne.data(), ligne.size());
    b.octets += ligne.size();
    deflate.Ajouter(ligne.data(), ligne.size());
  }
  deflate.Terminer(derniere);
  b.ok = true;
}

// On any thread: nothing may escape it; a failure leaves b.ok false.
void Comprimer(Bande& b, const Image& im, bool derniere) noexcept {
  try {
    ComprimerBande(b, im, derniere);
  } catch (...) {
    b.ok = false;
  }
}

}  // namespace

bool EcrirePngBandes(TPuits& f, const FormatPng& format, int largeur, int hauteur, const void* source,
                     TFiltrePng filtre, const std::vector<TexteFichier>& textes, int bandes, int fils) {
  const Image im{format, largeur, source, filtre};
  bandes = std::clamp(bandes, 1, hauteur);
  fils = std::clamp(fils, 1, bandes);
  std::vector<Bande> b(static_cast<std::size_t>(bandes));
  for (int i = 0; i < bandes; ++i) {
    b[i].debut = static_cast<int>(static_cast<int64_t>(hauteur) * i / bandes);
    b[i].fin = static_cast<int>(static_cast<int64_t>(hauteur) * (i + 1) / bandes);
  }
  // The process's workers and this thread, a band each at a time.
  Executer(bandes, fils, [&b, &im, bandes](int i) { Comprimer(b[static_cast<std::size_t>(i)], im, i + 1 == bandes); });
  uint32_t adler = kAdler32Debut;
  for (const Bande& x : b) {
    if (!x.ok) return false;
    adler = Adler32Combiner(adler, x.adler, x.octets);
  }

  static const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  f.Ecrire(signature, sizeof signature);
  // Then deflate, adaptive filters, no interlace.
  uint8_t ihdr[13] = {0, 0, 0, 0, 0, 0, 0, 0, format.profondeur, format.typeCouleur, 0, 0, 0};
  Poser32(ihdr, static_cast<uint32_t>(largeur));
  Poser32(ihdr + 4, static_cast<uint32_t>(hauteur));
  EcrireChunk(f, "IHDR", ihdr, sizeof ihdr);
  for (const TexteFichier& t : textes) {
    std::vector<uint8_t> texte(t.cle.begin(), t.cle.end());
    texte.push_back(0);
    texte.insert(texte.end(), t.valeur.begin(), t.valeur.end());
    EcrireChunk(f, "tEXt", texte.data(), texte.size());
  }
  // The zlib header: deflate, 32 KiB window, no dictionary, a multiple of 31.
  static const uint8_t zlib[2] = {0x78, 0x01};
  EcrireChunk(f, "IDAT", zlib, sizeof zlib);
  for (const Bande& x : b)
    for (const TDeflateRapide::TMorceau& m : x.deflate)
      if (m.taille) EcrireChunk(f, "IDAT", m.octets.get(), m.taille);
  uint8_t somme[4];
  Poser32(somme, adler);
  EcrireChunk(f, "IDAT", somme, sizeof somme);
  EcrireChunk(f, "IEND", nullptr, 0);
  return true;
}
