// SPDX-License-Identifier: MIT
// Reading one value of a description or of an option, with messages that name its key.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

// A malformed value; the tool prints the message and exits with 2, a file
// whose parameter text holds one is refused with it.
class EErreurOption : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A 32-bit whole number in decimal ("+" or "-" allowed), or EErreurOption
// naming the key.
int32_t EntierOption(const std::string& nom, const std::string& texte);

// A whole number of 0 to 4294967295, read as EntierOption reads ("+5" and
// "-0" too), or EErreurOption naming the key.
uint32_t NaturelOption(const std::string& nom, const std::string& texte);

// One of the given words, or EErreurOption listing them.
int ChoixOption(const std::string& nom, const std::string& texte, const std::vector<std::string>& mots);
