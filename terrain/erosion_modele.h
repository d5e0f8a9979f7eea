// SPDX-License-Identifier: MIT
// The erosion model's constants, in the fixed point every step is counted in.
#pragma once

#include <cstdint>

namespace erosion {

// Heights, water and sediment are counted in 2^-12 of a height unit, in 32
// bits: a refined grid's heights stay below 100 * 511 * 8 < 2^19 units, so
// 2^31 leaves them a margin of 5/4; every sum and product is taken in 64 or
// 128 bits, and a value is narrowed back to 32 bits only when stored.
inline constexpr int kBits = 12;
inline constexpr int64_t kUnite = int64_t{1} << kBits;

// Dimensionless rates are fractions of 2^16.
inline constexpr int kBitsTaux = 16;
inline constexpr int64_t kTauxUn = int64_t{1} << kBitsTaux;

// Virtual pipes (one cell of side 1, one step of time 1): each outflow grows
// by this fraction of the drop of the water's surface towards the neighbour
// (the pipe's section times gravity over its length, times the step).
inline constexpr int64_t kTauxTuyau = kTauxUn / 4;
// Capacity: the sediment water carries is kCapacite (in height units per
// cell-per-step of speed) times the sine of the slope times the speed (at
// most 1 and sqrt(2)), times the depth's share of kProfondeurPleine.
inline constexpr int64_t kCapacite = 8 * kTauxUn;
// Capacity grows with the water's depth up to this depth (in height units
// at the landscape's scale): rills where the water gathers carve, a film on
// a slope barely does.
inline constexpr int kBitsProfondeurPleine = kBits + 2;  // 4 units
// Of the gap between capacity and load, these fractions are dissolved from
// the ground or laid down on it in one step.
inline constexpr int64_t kDissolution = kTauxUn / 10;
inline constexpr int64_t kDepot = kTauxUn / 10;
// Of the water, this fraction evaporates at every step.
inline constexpr int64_t kEvaporation = kTauxUn / 50;
// Water speed is cut to one cell a step in each direction: a faster flow
// would skip cells the pipes do not see.
inline constexpr int64_t kVitesseMax = kUnite;
// Scree: of the largest excess over the talus, this fraction moves in one
// step, shared among the lower neighbours by their drops, as a fraction of
// 2^30. Thermal weathering's classic form moves half; as every cell gives
// and takes in the same step here, a half overshoots where cells on either
// side of a ledge both move, and a quarter settles without ringing.
inline constexpr int kBitsEboulis = 30;
inline constexpr int64_t kPartEboulis = int64_t{1} << (kBitsEboulis - 2);

}  // namespace erosion
