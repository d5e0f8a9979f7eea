// SPDX-License-Identifier: MIT
// A page's address fragment: the parameter text of our files, '&' between the pairs.
#pragma once

#include <string>

#include "cli/ligne.h"

// Reads "numero=42&iterations=9&azimut=120&taille=800x600" into l.quelvan,
// l.vue, l.affinage and l.socle: the keys and value forms of the files'
// parameter text, in any order, each at most once, %XX where a file writes
// it; absent keys take the fields' initial values (the regularity: the
// iteration count). A value out of its field's bounds is refused, not cut.
// Anything else returns false with the reason in raison, l unchanged.
bool LireFragment(const std::string& fragment, TLigneCommande& l, std::string& raison);

// Every key in the files' order, '&' between the pairs, graine= and
// incomplet=oui where set: with ' ' for '&', the text a file records.
std::string TexteFragment(const TLigneCommande& l);
