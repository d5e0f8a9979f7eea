// SPDX-License-Identifier: MIT
// The keys of a description, in one table: its parameter text and the tool's options.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "fichiers/description.h"

// One key: its name (in the parameter text and as the tool's option), the
// placeholder and the line of help of its value, how a value is read into a
// description (raising EErreurOption naming the key, as the command line
// reports it) and what the parameter text writes for it.
struct CleDescription {
  const char* nom;
  const char* argument;
  std::string (*aide)();
  void (*lire)(TDescription& d, const std::string& valeur);
  // The value as written (before its bytes are coded); none: the key is not
  // written for this description (only a facultative key may leave it out).
  std::optional<std::string> (*ecrire)(const TDescription& d);
  // The edition of the parameter text that brought the key: a text of an
  // older edition ends before it and reads back with its default.
  int edition;
  // Written only where the description holds it, after every other key.
  bool facultative = false;
  // A value of the height exports (the tool lists these after --hauteurs).
  bool exportation = false;
  // The tool takes it as an option (the window alone marks its pictures cut short).
  bool option = true;
};

// Every key in the order of the parameter text: the fixed keys by edition,
// then the facultative ones.
const std::vector<CleDescription>& ClesDescription();

// The latest edition of the parameter text.
int EditionTexte();
