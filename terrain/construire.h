// The fractal generator: random midpoint displacement into Altitudes.
#pragma once

#include <cstdint>
#include <functional>

// One draw of AleaReel, then borne1 + u * (borne2 - borne1) rounded to a
// whole number, halves to the even neighbour.
float Hasard(float borne1, float borne2);

// Builds the landscape in rows and columns 0..taille of Altitudes, seeding
// Graine with the landscape number, then hands over to FinConstruction.
void Construire(int16_t nbIterations, int16_t numero, int16_t taille);

// What a construction does once the heights are in place: the desktop program
// enables its view menu and runs a render pass; headless callers may leave it
// empty or run their own pass.
extern std::function<void()> FinConstruction;
