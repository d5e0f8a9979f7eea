// SPDX-License-Identifier: MIT
// A file read once from its start: regular files, pipes, FIFOs, devices.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "fichiers/source_png.h"

// Opens chemin for reading without ever blocking on the open itself. A FIFO
// that nobody holds open for writing is waited for attenteMs at most (a
// negative wait: only a regular file is read, anything else refused); one
// whose writer is there is read like any pipe, however slow the writer. A
// directory is refused. Reads go through one fixed buffer and never seek, so
// pipes and process substitutions read as files do. Every failure raises
// EErreurLecture "impossible de lire CHEMIN : raison".
class FluxEntree : public TSourcePng {
 public:
  FluxEntree(const std::string& chemin, int attenteMs);
  ~FluxEntree();
  FluxEntree(const FluxEntree&) = delete;
  FluxEntree& operator=(const FluxEntree&) = delete;

  size_t LirePeu(uint8_t* destination, size_t n) override;
  // Straight from the buffer.
  void Consommer(size_t n, const std::function<void(const uint8_t*, size_t)>& morceau, const char* quoi) override;
  [[noreturn]] void Echec(const std::string& raison) const override;

 private:
  void AttendreEcrivain(int attenteMs);
  bool Remplir();

  std::string chemin_;
  int fd_ = -1;
  std::vector<uint8_t> tampon_;
  size_t debut_ = 0;
  size_t fin_ = 0;
};
