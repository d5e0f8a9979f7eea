// SPDX-License-Identifier: MIT
// A small table-driven parser for long command-line options.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "fichiers/lecture_valeurs.h"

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
