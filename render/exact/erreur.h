// SPDX-License-Identifier: MIT
// The errors a command can raise; the program shows their message in its
// standard error box and carries on.
#pragma once

#include <stdexcept>
#include <string>

class EErreur : public std::runtime_error {
 public:
  explicit EErreur(const std::string& message) : std::runtime_error(message) {}
};

// The conversion error of a text that is no real number.
class EConversion : public EErreur {
 public:
  using EErreur::EErreur;
};

// The floating-point overflow fault.
class EDepassement : public EErreur {
 public:
  EDepassement() : EErreur("Floating point overflow") {}
};
