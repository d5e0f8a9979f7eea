// Writing the heights of the landscape in use.
#pragma once

#include <ostream>
#include <string>

// Altitudes over rows and columns 0..Taille as plain text: one row a line,
// whole numbers separated by one space.
void EcrireHauteursTexte(std::ostream& sortie);
