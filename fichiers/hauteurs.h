// SPDX-License-Identifier: MIT
// Writing the heights of the landscape in use, in the format a file name asks for.
#pragma once

#include <cstdio>
#include <functional>
#include <string>

#include "fichiers/description.h"
#include "fichiers/puits.h"
#include "terrain/affinage.h"
#include "terrain/carre_hauteurs.h"
#include "terrain/erosion.h"

enum class FormatHauteurs { Texte, Pgm, Png, R16, Obj, Stl };

// The format named by the ending of the file name (.txt .pgm .png .r16 .obj
// .stl, in any case); "-" is text on standard output. Raises EErreurOption
// naming --hauteurs for any other name.
FormatHauteurs FormatDepuisNom(const std::string& chemin);

// The ending of a file name from its last '.', in lower case ("" when the
// name has none, or is nothing else).
std::string FinDeNom(const std::string& chemin);

// The erosion's bands of rows on the process's workers, on every core.
TExecuteur ExecuteurEquipe();

// The heights an export writes: Altitudes itself when affinage is 0 (eroded
// already, if at all, by whoever built it), else its refinement, allocated
// here and released with this object, and eroded here by `erosion` at the
// refinement's scale (suivre as for Eroder; when it stops the erosion, the
// refinement is left as built).
class HauteursExport {
 public:
  explicit HauteursExport(int affinage, const TErosion& erosion = {}, const std::function<bool(int)>& suivre = {});
  HauteursExport(const HauteursExport&) = delete;  // the square points into this object
  HauteursExport& operator=(const HauteursExport&) = delete;
  const CarreHauteurs& Carre() const { return carre_; }

 private:
  GrilleAffinee affinee_;
  CarreHauteurs carre_;
};

// The heights as plain text: one row a line, whole numbers separated by one
// space.
void EcrireHauteursTexte(TPuits& sortie, const CarreHauteurs& hauteurs);

// The file of the heights in the format given, carrying the parameters of d
// and the check value of the heights as the format allows, into any sink (a
// block of memory: a download without a file system).
void EcrireHauteurs(TPuits& puits, FormatHauteurs format, const TDescription& d, const CarreHauteurs& hauteurs);

// Writes the heights to chemin (not "-") in its format, carrying the
// parameters of d and the check value of the heights as the format allows.
// The file appears complete or not at all; raises EErreurEcriture.
void EcrireHauteurs(const std::string& chemin, const TDescription& d, const CarreHauteurs& hauteurs);

// The same for the heights d asks for (refined by d.affinage levels).
void EcrireHauteurs(const std::string& chemin, const TDescription& d);
