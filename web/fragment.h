// SPDX-License-Identifier: MIT
// A page's address fragment: the parameter text of our files, '&' between the pairs.
#pragma once

#include <string>

#include "fichiers/description.h"

// Reads "numero=42&iterations=9&azimut=120&taille=800x600" into d: the keys
// and values of the files' parameter text (read by its table of keys), in
// any order, each at most once, %XX where a file writes it; absent keys take
// the fields' initial values (the regularity: the iteration count; the
// meshes' height scale: the picture's proportions, as the tool). A value
// the files would not write back as given (out of its field's bounds, say)
// is refused, not cut. Anything else returns false with the reason in
// raison, d unchanged.
bool LireFragment(const std::string& fragment, TDescription& d, std::string& raison);

// The parameter text of d with '&' for ' ': every key in the files' order.
std::string TexteFragment(const TDescription& d);
