// SPDX-License-Identifier: MIT
// The native programs' chunk walk: over a file named by its path, its texts inflated by zlib.
#include <zlib.h>

#include <new>
#include <vector>

#include "fichiers/flux_entree.h"
#include "fichiers/lecture_png_parametres.h"
#include "fichiers/textes_png.h"

// Inflates in pieces of at most 64 KiB and tests the length after each one, so texte can pass
// limite by up to one piece. entier can still be true then, when the stream ends in that same
// piece; the length has to be checked apart from it.
TInflation InflaterZlib(const uint8_t* flux, size_t taille, size_t limite) {
  z_stream z{};
  if (inflateInit(&z) != Z_OK) throw std::bad_alloc();
  TInflation t;
  std::vector<uint8_t> sortie(64 * 1024);
  z.next_in = const_cast<Bytef*>(flux);
  z.avail_in = static_cast<uInt>(taille);
  int r = Z_OK;
  // A stream cut short ends the loop too: with no input left and nothing more to give, inflate
  // returns Z_BUF_ERROR, not Z_OK.
  while (r == Z_OK) {
    z.next_out = sortie.data();
    z.avail_out = static_cast<uInt>(sortie.size());
    r = inflate(&z, Z_NO_FLUSH);
    t.texte.append(reinterpret_cast<const char*>(sortie.data()), sortie.size() - z.avail_out);
    if (t.texte.size() > limite) break;
  }
  t.entier = r == Z_STREAM_END;
  t.suite = z.avail_in != 0;
  inflateEnd(&z);
  return t;
}

void ParcourirTextesPng(const std::string& chemin, const std::function<void(TexteFichier&&)>& texte, int attenteMs,
                        const std::function<bool(const std::string&)>& voulue) {
  FluxEntree flux(chemin, attenteMs);
  ParcourirTextesPng(flux, InflaterZlib, texte, voulue);
}

TDescription LireParametresPng(const std::string& chemin, int attenteMs) {
  FluxEntree flux(chemin, attenteMs);
  return LireParametresPng(flux, InflaterZlib);
}
