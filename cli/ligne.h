// SPDX-License-Identifier: MIT
// The headless tool's command line: landscape values, view values, outputs.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "render/champs.h"
#include "render/source_vue.h"
#include "render/textures/echelle_hauteur.h"
#include "terrain/parametres.h"

// The tool's pictures are at most this many pixels a side.
inline constexpr int32_t kTailleImageMax = 8192;

// The view dialog's fields as the command line sets them; defaults are the
// dialog's initial values, and bounded fields are cut as the dialog cuts them.
struct OptionsVue {
  bool modeQuelvan = true;                 // --mode quelvan|carte
  TModeDessin dessin = TModeDessin::Auto;  // --dessin
  int32_t azimut = champs::kAzimut.initial;
  int32_t elevation = champs::kElevation.initial;
  bool zoomAutomatique = true;             // --grossissement auto
  std::string grossissement = "1";         // the zoom text otherwise
  bool mer = true;
  int32_t niveauMer = champs::kNiveauMer.initial;  // unbounded
  int32_t regularite = 0;                  // 0: the iteration count; else cut to 1..iterations
  int32_t lazimut = champs::kLazimut.initial;
  int32_t lelevation = champs::kLelevation.initial;
  int largeur = 591;                       // --taille LxH
  int hauteur = 441;
  // --graine: the state of the random source when the pass begins (the sea's
  // colours are drawn from it); none: the state the construction leaves.
  std::optional<uint32_t> graine;
  // The picture is of a pass cut short (the program's pictures only; the
  // tool always draws whole passes and redraws such a picture whole).
  bool incomplet = false;
};

struct TLigneCommande {
  ValeursQuelvan quelvan;
  OptionsVue vue;
  std::string hauteurs;  // --hauteurs FILE: .txt .pgm .png .r16 .obj .stl ("-" standard output)
  std::string image;     // --image FILE.png
  std::string journal;   // --journal FILE: the facets of the --image pass
  bool aide = false;
  bool version = false;
  bool empreinte = false;  // --empreinte: print the check value of the heights
  int affinage = 0;        // --affinage K: finer levels of the exported heights, 0..AffinageMax
  int32_t socle = 0;       // --socle N: STL base under the lowest point, in height units; 0: automatic
  TEchelleHauteur echelleHauteur;  // --echelle-hauteur F: grid steps per height unit of the meshes and maps
  std::string couleurs;    // --couleurs FILE.png: the map's colours at every point of the exported heights
  std::string normales;    // --normales FILE.png: their tangent-space normal map
  std::string masques;     // --masques FILE.png: their slope, height, flow and land masks
  int tour = 0;            // --tour N: --image holds N frames turning round; 0: one picture
};

// Reads the arguments (without the program name). Raises EErreurOption.
TLigneCommande LireLigne(const std::vector<std::string>& arguments);

// The help text in full.
std::string AideLigne();
