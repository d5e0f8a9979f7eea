// SPDX-License-Identifier: MIT
// The bounds, steps and initial values of the landscape and view fields, for the dialogs and the tool.
#pragma once

#include <cstdint>

#include "terrain/erosion.h"
#include "terrain/parametres.h"

// A spin field: its bounds (min = max = 0: unbounded), its step and the value
// it starts with. The dialogs build their fields from these, the tool cuts
// its options to the same bounds and starts from the same values.
struct TChamp {
  int32_t min;
  int32_t max;
  int32_t pas;
  int32_t initial;
  bool Borne() const { return min != 0 || max != 0; }
  int32_t Couper(int32_t v) const { return !Borne() ? v : v < min ? min : v > max ? max : v; }
};

namespace champs {
// The landscape dialog.
inline constexpr TChamp kNumero{0, 0, 1, 1};
inline constexpr TChamp kIter{1, 9, 1, 7};
inline constexpr TChamp kAltitude{10, 1000, 10, 70};
// The landscape's erosion (in the landscape dialog): steps, rain in
// thousandths of a height unit a step, talus in height units a grid step.
inline constexpr TChamp kErosion{0, 2000, 10, 0};
inline constexpr TChamp kPluie{0, 1000, 10, 50};
inline constexpr TChamp kTalus{1, 100, 1, 24};
// The view dialog.
inline constexpr TChamp kAzimut{-360, 360, 10, 30};
inline constexpr TChamp kElevation{0, 90, 10, 30};
inline constexpr TChamp kNiveauMer{0, 0, 10, 0};
inline constexpr TChamp kRegularite{1, 9, 1, 7};  // its upper bound follows the iteration count
inline constexpr TChamp kLazimut{-360, 360, 90, 0};
inline constexpr TChamp kLelevation{0, 90, 10, 35};
}  // namespace champs

static_assert(TErosion{}.pas == champs::kErosion.initial && TErosion{}.pluie == champs::kPluie.initial &&
                  TErosion{}.talus == champs::kTalus.initial,
              "the erosion's default values are the dialog's");
static_assert(ValeursQuelvan{}.numero == champs::kNumero.initial && ValeursQuelvan{}.iter == champs::kIter.initial &&
                  ValeursQuelvan{}.altitude == champs::kAltitude.initial,
              "the landscape's default values are the dialog's");

// The regularity a pass takes from the field's value r: the iteration count
// when r is 0 (never set) or beyond it, as the field is after a construction.
inline int32_t RegulariteEffective(int32_t r, int32_t iter) { return r == 0 || r > iter ? iter : r; }
