// SPDX-License-Identifier: MIT
// The English catalogue of the tool's and the files library's messages.
#pragma once

#include <vector>

// A French pattern and its English text. In the pattern, %s stands for a
// name or a number kept as it is and %r for a text of ours translated in
// turn; the English text places them as %1, %2, ... in the pattern's order.
// The first pattern that matches the whole text wins.
struct TraductionAnglaise {
  const char* francais;
  const char* anglais;
};
const std::vector<TraductionAnglaise>& CatalogueAnglais();
