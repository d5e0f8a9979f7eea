// SPDX-License-Identifier: MIT
// The chunk walk's source over a block of memory.
#include "fichiers/source_png.h"

#include <algorithm>
#include <cstring>

#include "fichiers/raison_systeme.h"
#include "fichiers/textes_png.h"

// Serves a block of memory front to back: LirePeu copies and Consommer lends, both moving lu_,
// which never passes taille_. The block is not owned and must outlive the source.
size_t SourceMemoire::LirePeu(uint8_t* destination, size_t n) {
  const size_t k = std::min(n, taille_ - lu_);
  if (k > 0) std::memcpy(destination, octets_ + lu_, k);
  lu_ += k;
  return k;
}

void SourceMemoire::Consommer(size_t n, const std::function<void(const uint8_t*, size_t)>& morceau,
                              const char* quoi) {
  // Compared with what is left, since lu_ + n could overflow; it comes first, so a truncated
  // stretch hands morceau nothing.
  if (n > taille_ - lu_) Echec(std::string("fichier tronqué (") + quoi + ")");
  // One piece, without a copy; for n = 0 morceau is not called.
  if (n > 0) morceau(octets_ + lu_, n);
  lu_ += n;
}

[[noreturn]] void SourceMemoire::Echec(const std::string& raison) const {
  throw EErreurLecture("impossible de lire " + SansControle(nom_) + " : " + raison);
}
