// SPDX-License-Identifier: MIT
// Where a writer puts its bytes: a file being written safely, or a block of memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// Every format writes to one of these and knows nothing of files: the file
// sink is the system's part (EcrireAtomique, ecriture.h), the memory sink
// hands the bytes back to a caller without a file system.
class TPuits {
 public:
  virtual ~TPuits() = default;
  virtual void Ecrire(const void* octets, std::size_t taille) = 0;
  void Ecrire(const std::string& texte) { Ecrire(texte.data(), texte.size()); }
};

// The bytes kept in memory, in order.
class PuitsMemoire final : public TPuits {
 public:
  using TPuits::Ecrire;
  void Ecrire(const void* octets, std::size_t taille) override;
  const std::vector<uint8_t>& Octets() const { return octets_; }

 private:
  std::vector<uint8_t> octets_;
};

// The bytes given to a stream that EcrireAtomique opened (its write errors
// show on the stream, where EcrireAtomique looks for them).
class PuitsFlux final : public TPuits {
 public:
  explicit PuitsFlux(std::FILE* f) : f_(f) {}
  using TPuits::Ecrire;
  void Ecrire(const void* octets, std::size_t taille) override;

 private:
  std::FILE* f_;
};
