// SPDX-License-Identifier: MIT
// The progress line of the tool's long jobs.
#include "cli/progression.h"

#include <cstdio>

std::function<bool(int)> ProgressionTerminal(const std::string& quoi, int total, bool terminal) {
  if (total <= 0 || !terminal) return {};
  return [quoi, total](int fait) {
    std::fprintf(stderr, "\rquelvan-render : %s %d/%d", quoi.c_str(), fait, total);
    if (fait >= total) std::fputc('\n', stderr);
    std::fflush(stderr);
    return true;
  };
}
