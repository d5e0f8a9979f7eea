// SPDX-License-Identifier: MIT
// The erosion's state on a grid and the two passes of one step over a band of rows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "terrain/erosion.h"

// Every quantity in 2^-kBits of a height unit (erosion_modele.h). Ground,
// water and sediment are kept twice: a step reads one copy and writes the
// other, so a cell's new values depend only on the step before, never on
// which cells were done first. The outflows and the scree shares are each
// written by the first pass and read by the second.
struct TEtatErosion {
  int cote = 0;  // points a side
  std::vector<int32_t> terre[2], eau[2], sediment[2];
  // Each cell's outflow through its four pipes (kGauche ..), in water volume
  // a step; a pipe to the outside of the grid carries nothing.
  std::vector<int32_t> flux[4];
  // Each cell's sediment over its water, in 2^-24: the share of it that
  // each outflow takes along.
  std::vector<uint64_t> concentration;
  // Each cell's share of scree per unit of drop to a neighbour below the
  // talus, in 2^-30.
  std::vector<uint32_t> eboulis;
  int courant = 0;       // which copy the step reads
  int64_t pluie = 0;     // water added to every cell a step
  int64_t talus = 0;     // steepest resting drop between neighbours
  int64_t capacite = 0;  // kCapacite counted in the grid's units
  int bitsProfondeur = 0;  // 2^bitsProfondeur: twice kProfondeurPleine in the grid's units

  // echelle: a power of two (erosion.h).
  TEtatErosion(const CarreModifiable& carre, const TErosion& e, int echelle);
  std::size_t Cellules() const { return static_cast<std::size_t>(cote) * cote; }
};

enum : int { kGauche = 0, kDroite = 1, kHaut = 2, kBas = 3 };

// First pass, rows [premiere, derniere): the rain, then each cell's
// outflows from the drop of the water's surface to its neighbours (cut so
// that no cell gives more water than it holds), the concentration of its
// water and its scree share. Reads the copy `courant`; writes flux,
// concentration and eboulis of these rows only.
void PasserTuyaux(TEtatErosion& etat, int premiere, int derniere);

// Second pass, rows [premiere, derniere): the water that came and went, the
// sediment the flows brought and took, dissolution or deposition against
// the capacity of the water's speed on the slope, scree in and out, then
// evaporation. Reads the copy `courant`, flux, concentration and eboulis; writes the other
// copy of these rows only.
void PasserCellules(TEtatErosion& etat, int premiere, int derniere);

// The ground with the sediment still carried laid down on it (in the fixed
// point), back to a whole number of height units, halves to even.
float HauteurEntiere(int64_t fixe);
