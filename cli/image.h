// SPDX-License-Identifier: MIT
// The picture of a landscape as the program shows it, written to a PNG file.
#pragma once

#include <vector>

#include "cli/ligne.h"
#include "fichiers/png.h"

// Runs one render pass over the landscape already built, with the command
// line's view values and image size, and writes the last frame presented to
// l.image with the given text chunks (and the facet journal to l.journal when
// asked). Raises the pass's EErreur (no file is written then) and the PNG
// write's EErreurEcriture; returns 0, or 1 when the journal could not be
// written (the message on standard error).
int EcrireImage(const TLigneCommande& l, const std::vector<TexteFichier>& textes);
