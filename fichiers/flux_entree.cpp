// SPDX-License-Identifier: MIT
// Reading any stream once, without an open or a first read that never ends.
#include "fichiers/flux_entree.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "fichiers/raison_systeme.h"
#include "fichiers/textes_png.h"

namespace {

constexpr size_t kTailleTampon = 64 * 1024;

}  // namespace

FluxEntree::FluxEntree(const std::string& chemin, int attenteMs) : chemin_(chemin) {
  if (chemin.empty()) Echec("nom de fichier vide");
  // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a
  // writer with no end.
  fd_ = open(chemin.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd_ < 0) Echec(RaisonSysteme(errno));
  // A constructor that throws runs no destructor: the descriptor is closed
  // here, or every refused folder or FIFO would keep one.
  try {
    struct stat etat;
    if (fstat(fd_, &etat) != 0) Echec(RaisonSysteme(errno));
    if (S_ISDIR(etat.st_mode)) Echec("c'est un dossier");
    if (attenteMs < 0 && !S_ISREG(etat.st_mode))
      Echec("ce n'est pas un fichier ordinaire (la fenêtre ne lit ni tube ni périphérique, qui pourraient la "
            "bloquer ; quelvan-render --depuis les lit)");
    tampon_.resize(kTailleTampon);
    if (S_ISFIFO(etat.st_mode)) AttendreEcrivain(attenteMs);
    const int drapeaux = fcntl(fd_, F_GETFL);
    if (drapeaux < 0 || fcntl(fd_, F_SETFL, drapeaux & ~O_NONBLOCK) < 0) Echec(RaisonSysteme(errno));
  } catch (...) {
    close(fd_);
    throw;
  }
}

FluxEntree::~FluxEntree() {
  if (fd_ >= 0) close(fd_);
}

// A read with no data answers EAGAIN while a writer holds the pipe, and 0
// when none does: then poll waits for one to come and write (it reports no
// hang-up for a FIFO no writer has opened yet) for a bounded time.
void FluxEntree::AttendreEcrivain(int attenteMs) {
  ssize_t n;
  do n = read(fd_, tampon_.data(), tampon_.size());
  while (n < 0 && errno == EINTR);
  if (n > 0) {
    fin_ = static_cast<size_t>(n);
    return;
  }
  if (n < 0 && errno == EAGAIN) return;
  if (n < 0) Echec(RaisonSysteme(errno));
  pollfd attente{fd_, POLLIN, 0};
  int r;
  do r = poll(&attente, 1, attenteMs);
  while (r < 0 && errno == EINTR);
  if (r < 0) Echec(RaisonSysteme(errno));
  if (r == 0)
    Echec("aucun programme n'écrit dans ce tube (" + std::to_string(attenteMs / 1000) + " s d'attente)");
}

[[noreturn]] void FluxEntree::Echec(const std::string& raison) const {
  throw EErreurLecture("impossible de lire " + SansControle(chemin_) + " : " + raison);
}

bool FluxEntree::Remplir() {
  debut_ = 0;
  fin_ = 0;
  ssize_t n;
  do n = read(fd_, tampon_.data(), tampon_.size());
  while (n < 0 && errno == EINTR);
  if (n < 0) Echec(RaisonSysteme(errno));
  fin_ = static_cast<size_t>(n);
  return n > 0;
}

size_t FluxEntree::LirePeu(uint8_t* destination, size_t n) {
  size_t lu = 0;
  while (lu < n) {
    if (debut_ == fin_ && !Remplir()) break;
    const size_t k = std::min(n - lu, fin_ - debut_);
    std::memcpy(destination + lu, tampon_.data() + debut_, k);
    debut_ += k;
    lu += k;
  }
  return lu;
}

void FluxEntree::Consommer(size_t n, const std::function<void(const uint8_t*, size_t)>& morceau, const char* quoi) {
  while (n > 0) {
    if (debut_ == fin_ && !Remplir()) Echec(std::string("fichier tronqué (") + quoi + ")");
    const size_t k = std::min(n, fin_ - debut_);
    morceau(tampon_.data() + debut_, k);
    debut_ += k;
    n -= k;
  }
}
