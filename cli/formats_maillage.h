// The heights in use as a triangle mesh: Wavefront OBJ and binary STL.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

// One vertex per grid point, "v column height row" (y up), with a vertex
// normal from the neighbouring heights, two triangles per cell facing +y,
// each comment a "# " line at the top.
void EcrireObj(std::FILE* f, const std::vector<std::string>& commentaires);

// Binary STL: the 80-byte header (entete, cut or padded with zero bytes),
// two triangles per cell facing +z, vertex (column, Taille - row, height),
// so that the landscape reads the same way as the OBJ file in a z-up tool.
void EcrireStl(std::FILE* f, const std::string& entete);
