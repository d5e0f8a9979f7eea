// SPDX-License-Identifier: MIT
// The checks that concern the outputs of a command line together.
#pragma once

#include "cli/ligne.h"

// Raises EErreurOption when --journal is given without --image, or when two
// of --image, --hauteurs and --journal name the same file (through links,
// "." or ".." included), before anything is written.
void VerifierSorties(const TLigneCommande& l);
