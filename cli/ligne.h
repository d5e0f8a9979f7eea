// SPDX-License-Identifier: MIT
// The headless tool's command line: a description of what to make, and the tool's outputs.
#pragma once

#include <string>
#include <vector>

#include "fichiers/description.h"

struct TLigneCommande : TDescription {
  std::string hauteurs;  // --hauteurs FILE: .txt .pgm .png .r16 .obj .stl ("-" standard output)
  std::string image;     // --image FILE.png
  std::string journal;   // --journal FILE: the facets of the --image pass
  bool aide = false;
  bool version = false;
  bool empreinte = false;  // --empreinte: print the check value of the heights
};

// Reads the arguments (without the program name). Raises EErreurOption.
TLigneCommande LireLigne(const std::vector<std::string>& arguments);

// The help text in full.
std::string AideLigne();
