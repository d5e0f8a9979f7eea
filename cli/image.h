// The picture of a landscape as the program shows it, written to a PNG file.
#pragma once

#include <vector>

#include "cli/ligne.h"
#include "cli/png.h"

// Runs one render pass over the landscape already built, with the command
// line's view values and image size, and writes the last frame presented to
// l.image with the given text chunks (and the facet journal to l.journal when
// asked). Returns the exit status: 0, or 1 when the pass raised an error (its
// message goes to standard error and no file is written) or a file could not
// be written.
int EcrireImage(const LigneCommande& l, const std::vector<TexteFichier>& textes);
