// SPDX-License-Identifier: MIT
// The landscape and view values stored in a PNG file the tool wrote.
#pragma once

#include <string>

#include "fichiers/description.h"
#include "fichiers/textes_png.h"

// The values of the file's one parameter text, checked as the command line
// checks them. Reads the file as ParcourirTextesPng does (never its
// pixels). Raises EErreurLecture naming the file and the reason: unreadable,
// not a sound PNG file up to its pixels, no parameter text or several, or a
// text the tool would not have written.
TDescription LireParametresPng(const std::string& chemin, int attenteMs = kAttenteTubeMs);

// The same from any source, its compressed text inflated by inflater (a
// file in a web page's memory, the browser's inflate).
TDescription LireParametresPng(TSourcePng& source, const TInflateur& inflater);
