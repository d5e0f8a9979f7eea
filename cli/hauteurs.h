// Writing the heights of the landscape in use, in the format a file name asks for.
#pragma once

#include <cstdio>
#include <string>

#include "cli/ligne.h"

enum class FormatHauteurs { Texte, Pgm, Png, R16, Obj, Stl };

// The format named by the ending of the file name (.txt .pgm .png .r16 .obj
// .stl, in any case); "-" is text on standard output. Raises ErreurOption
// naming --hauteurs for any other name.
FormatHauteurs FormatDepuisNom(const std::string& chemin);

// Altitudes over rows and columns 0..Taille as plain text: one row a line,
// whole numbers separated by one space.
void EcrireHauteursTexte(std::FILE* sortie);

// Writes the heights to l.hauteurs (not "-") in its format, carrying the
// parameters of l and the check value of the heights as the format allows.
// The file appears complete or not at all; raises EErreurEcriture.
void EcrireHauteurs(const LigneCommande& l);
