// SPDX-License-Identifier: MIT
// PNG files: colour pictures and 16-bit heightmaps, with their text chunks.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "fichiers/ecriture.h"
#include "fichiers/puits.h"

// A tEXt chunk: a key of 1 to 79 printable Latin-1 characters and its text.
struct TexteFichier {
  std::string cle;
  std::string valeur;
};

// An 8-bit RGB picture from colour values (red + 256 green + 65536 blue),
// row by row, with text chunks. Written beside the target under a temporary
// name and renamed into place only when complete; raises EErreurEcriture.
void EcrirePngCouleur(const std::string& chemin, int largeur, int hauteur, const uint32_t* couleurs,
                      const std::vector<TexteFichier>& textes);

// An 8-bit RGBA picture from red + 256 green + 65536 blue + 2^24 alpha, row
// by row, with text chunks; as above (the texture masks).
void EcrirePngRgba(const std::string& chemin, int largeur, int hauteur, const uint32_t* pixels,
                   const std::vector<TexteFichier>& textes);

// A 16-bit greyscale picture, row by row, with text chunks; as above.
void EcrirePngGris16(const std::string& chemin, int largeur, int hauteur, const uint16_t* valeurs,
                     const std::vector<TexteFichier>& textes);

// The same files into any sink (a block of memory: a picture handed back
// without a file system). Raises EErreurEcriture, its message without a file
// name, for a size beyond 1 to 65535 a side or when memory runs out.
void EcrirePngCouleur(TPuits& puits, int largeur, int hauteur, const uint32_t* couleurs,
                      const std::vector<TexteFichier>& textes);
void EcrirePngRgba(TPuits& puits, int largeur, int hauteur, const uint32_t* pixels,
                   const std::vector<TexteFichier>& textes);
void EcrirePngGris16(TPuits& puits, int largeur, int hauteur, const uint16_t* valeurs,
                     const std::vector<TexteFichier>& textes);
