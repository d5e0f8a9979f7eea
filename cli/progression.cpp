// SPDX-License-Identifier: MIT
// The progress line of the tool's long jobs.
#include "cli/progression.h"

#include <cstdio>

#include "fichiers/messages.h"

std::function<bool(int)> ProgressionTerminal(const std::string& quoi, int total, bool terminal) {
  if (total <= 0 || !terminal) return {};
  return [tete = Message("quelvan-render : " + quoi), total](int fait) {
    std::fprintf(stderr, "\r%s %d/%d", tete.c_str(), fait, total);
    if (fait >= total) std::fputc('\n', stderr);
    std::fflush(stderr);
    return true;
  };
}
