// The fractal generator: random midpoint displacement into Altitudes.
#pragma once

#include <cstdint>
#include <functional>

// One draw of AleaReel, then borne1 + u * (borne2 - borne1) rounded to a
// whole number, halves to the even neighbour.
float Hasard(float borne1, float borne2);

// The same draw on a state of the caller's (see AleaReel).
float Hasard(float borne1, float borne2, uint32_t& etat);

// One cell of a level: the midpoint of a and b, stored in the cell in single
// precision, then displaced by a draw within the amplitude on either side.
void Deplacer(float& cellule, float a, float b, int32_t amplitude, uint32_t& etat);

// Graine as the last construction's draws left it, before any pass drew sea
// colours from it: where the finer levels of that landscape continue.
extern uint32_t GraineConstruction;

// Builds the landscape in rows and columns 0..taille of Altitudes, seeding
// Graine with the landscape number, then hands over to FinConstruction.
void Construire(int16_t nbIterations, int16_t numero, int16_t taille);

// What a construction does once the heights are in place: the desktop program
// enables its view menu and runs a render pass; headless callers may leave it
// empty or run their own pass.
extern std::function<void()> FinConstruction;
