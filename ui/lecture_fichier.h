// SPDX-License-Identifier: MIT
// Reading back the parameters of one of our PNG files, for the window.
#pragma once

#include <stdexcept>
#include <string>

#include "fichiers/description.h"

// A file the window cannot take back; the message names the file and says
// why, in French.
class EFichierRefuse : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The landscape and view values a picture or a 16-bit heightmap of ours
// records, read as strictly and as boundedly as --depuis reads them (the
// text chunks only, never the pixels), from a regular file only. Raises
// EFichierRefuse for a missing, unreadable, foreign or damaged file, or one
// that is not a regular file (a FIFO, a device).
TDescription ParametresDuFichier(const std::string& chemin);
