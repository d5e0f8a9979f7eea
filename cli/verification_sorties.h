// SPDX-License-Identifier: MIT
// The checks that concern the outputs of a command line together.
#pragma once

#include "cli/ligne.h"

// Raises EErreurOption when --journal or --tour is given without --image,
// --journal with --tour, or when two of --image, --hauteurs, --journal,
// --couleurs, --normales and --masques name the same file (through links,
// "." or ".." included), before anything is written.
void VerifierSorties(const TLigneCommande& l);
