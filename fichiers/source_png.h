// SPDX-License-Identifier: MIT
// What the walk over a PNG file's chunks reads from, once from its start: a file or a block of memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

class TSourcePng {
 public:
  virtual ~TSourcePng() = default;
  // Up to n bytes, fewer only at the end.
  virtual size_t LirePeu(uint8_t* destination, size_t n) = 0;
  // Exactly n bytes; the end first raises "fichier tronqué (quoi)".
  void Lire(uint8_t* destination, size_t n, const char* quoi) {
    if (LirePeu(destination, n) != n) Echec(std::string("fichier tronqué (") + quoi + ")");
  }
  // The next n bytes handed to morceau piece by piece (a long stretch costs
  // no memory); the same rule at the end as Lire.
  virtual void Consommer(size_t n, const std::function<void(const uint8_t*, size_t)>& morceau, const char* quoi) = 0;
  // Raises EErreurLecture "impossible de lire NOM : raison".
  [[noreturn]] virtual void Echec(const std::string& raison) const = 0;
};

// A file's bytes already in memory (a file handed to a web page), under its
// name for the messages.
class SourceMemoire : public TSourcePng {
 public:
  SourceMemoire(const uint8_t* octets, size_t taille, std::string nom)
      : octets_(octets), taille_(taille), nom_(std::move(nom)) {}
  size_t LirePeu(uint8_t* destination, size_t n) override;
  void Consommer(size_t n, const std::function<void(const uint8_t*, size_t)>& morceau, const char* quoi) override;
  [[noreturn]] void Echec(const std::string& raison) const override;

 private:
  const uint8_t* octets_;
  size_t taille_;
  size_t lu_ = 0;
  std::string nom_;
};
