// SPDX-License-Identifier: MIT
// The description of a landscape and its view: what a file records and gives back.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "render/champs.h"
#include "render/source_vue.h"
#include "render/textures/echelle_hauteur.h"
#include "terrain/erosion.h"
#include "terrain/parametres.h"

// Pictures are at most this many pixels a side.
inline constexpr int32_t kTailleImageMax = 8192;

// The view dialog's fields; defaults are the dialog's initial values, and
// bounded fields are cut as the dialog cuts them.
struct OptionsVue {
  bool modeQuelvan = true;                 // mode quelvan|carte
  TModeDessin dessin = TModeDessin::Auto;
  int32_t azimut = champs::kAzimut.initial;
  int32_t elevation = champs::kElevation.initial;
  bool zoomAutomatique = true;             // grossissement auto
  std::string grossissement = "1";         // the zoom text otherwise
  bool mer = true;
  int32_t niveauMer = champs::kNiveauMer.initial;  // unbounded
  int32_t regularite = 0;                  // 0: the iteration count; else cut to 1..iterations
  int32_t lazimut = champs::kLazimut.initial;
  int32_t lelevation = champs::kLelevation.initial;
  int largeur = 591;                       // the frame's size
  int hauteur = 441;
  // The state of the random source when the pass begins (the sea's colours
  // are drawn from it); none: the state the construction leaves.
  std::optional<uint32_t> graine;
  // The map's colour range the picture used (the window's maps, whose range
  // may count cells of an earlier, larger landscape); none: the grid's own.
  std::optional<TEtendueCarte> etendueCarte;
  // The picture is of a pass cut short (the program's pictures only; the
  // tool always draws whole passes and redraws such a picture whole).
  bool incomplet = false;
};

// What to make: the landscape, its view and frame, the random state the pass
// starts from, and how its heights are exported (the front-ends fill one,
// every file records one and gives one back).
struct TDescription {
  ValeursQuelvan quelvan;
  OptionsVue vue;
  int affinage = 0;   // finer levels of the exported heights, 0..kAffinageMax
  int32_t socle = 0;  // STL base under the lowest point, in height units; 0: automatic
  TErosion erosion;   // after the construction (and the refinement); none by default
  // Grid steps per height unit of the meshes and the normals. 1 where a file
  // records none (every file made before the scale came); the front-ends
  // start from kEchelleImage, the picture's proportions.
  TEchelleHauteur echelleHauteur = kEchelleUnite;
};
