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
  std::string couleurs;    // --couleurs FILE.png: the map's colours at every point of the exported heights
  std::string normales;    // --normales FILE.png: their tangent-space normal map
  std::string masques;     // --masques FILE.png: their slope, height, flow and land masks
  int tour = 0;            // --tour N: --image holds N frames turning round; 0: one picture
};

// Reads the arguments (without the program name). Raises EErreurOption.
TLigneCommande LireLigne(const std::vector<std::string>& arguments);

// The help text in full.
std::string AideLigne();
