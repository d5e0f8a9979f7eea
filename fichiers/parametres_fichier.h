// SPDX-License-Identifier: MIT
// The parameters that made a file, as the text stored in the file itself.
#pragma once

#include <string>
#include <vector>

#include "fichiers/description.h"
#include "fichiers/png.h"
#include "terrain/carre_hauteurs.h"

// Keys of the text chunks (and of the comment lines of the other formats).
inline constexpr const char* kCleParametres = "quelvan-parametres";
inline constexpr const char* kCleEmpreinte = "quelvan-empreinte";

// The landscape and view values as the options that give them, in a fixed
// order, "nom=valeur" separated by one space:
//   numero=1 iterations=7 altitude=70 mode=quelvan dessin=auto azimut=30
//   elevation=30 grossissement=auto mer=oui niveau-mer=0 regularite=7
//   lumiere-azimut=0 lumiere-elevation=35 taille=591x441 affinage=0 socle=auto
// then, for an eroded landscape only, "erosion=N pluie=P talus=T", and
// where the values hold them, "graine=N" (the random state the pass
// began with; always in a picture), "etendue-carte=HAUT,BAS" (the colour
// range a map used, as the shortest texts of its two floats: the window's
// maps, whose range may count cells of an earlier, larger landscape) and
// "incomplet=oui" (a pass cut short).
// Values are printable ASCII: any other byte, and any of space, '%' and '=',
// is written %XX (upper-case hexadecimal). The regularity is the one in
// effect (the iteration count when none was given). The keys, their order
// and their values are those of ClesDescription().
std::string TexteParametres(const TDescription& d);

// Reads such a text into d. Accepts exactly what TexteParametres writes:
// every key once, in order, every value within its bounds and checked as the
// command line checks it; the text of older files, which ends at taille=,
// reads as affinage=0 socle=auto. Anything else returns false, leaves d as
// it was and, given raison, says there what was refused, in French. Never
// throws.
bool LireTexteParametres(const std::string& texte, TDescription& d, std::string* raison = nullptr);

// The text chunks of every PNG file the tool writes: the parameters, the
// check value of the heights written or refined as d says (the landscape in
// use when d.affinage is 0, else its refinement, so that --empreinte with the
// same parameters prints it) and the program that wrote it.
std::vector<TexteFichier> TextesImage(const TDescription& d, const CarreHauteurs& hauteurs);

// The same, refining the landscape in use for the check value when asked.
std::vector<TexteFichier> TextesImage(const TDescription& d);
