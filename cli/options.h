// SPDX-License-Identifier: MIT
// A small table-driven parser for long command-line options.
#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

// A malformed command line; the tool prints the message and exits with 2.
class EErreurOption : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Option {
  std::string nom;          // without the leading "--"
  std::string argument;     // placeholder shown in the help; empty: a flag
  std::string aide;         // one line of help, defaults and bounds included
  std::function<void(const std::string&)> lire;  // receives the value ("" for a flag)
};

// Runs each option's reader in command-line order. Accepts "--nom valeur" and
// "--nom=valeur". Unknown options, missing values and stray arguments raise
// EErreurOption naming the option.
void AnalyserOptions(const std::vector<std::string>& arguments, const std::vector<Option>& table);

// The help text: one line per option.
std::string AideOptions(const std::vector<Option>& table);

// A 32-bit whole number in decimal ("+" or "-" allowed), or EErreurOption
// naming the option.
int32_t EntierOption(const std::string& nom, const std::string& texte);

// A whole number of 0 to 4294967295, read as EntierOption reads ("+5" and
// "-0" too), or EErreurOption naming the option.
uint32_t NaturelOption(const std::string& nom, const std::string& texte);

// One of the given words, or EErreurOption listing them.
int ChoixOption(const std::string& nom, const std::string& texte, const std::vector<std::string>& mots);
