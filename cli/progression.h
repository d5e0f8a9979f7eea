// SPDX-License-Identifier: MIT
// The tool's progress line on standard error, shown only on a terminal.
#pragma once

#include <functional>
#include <string>

// A follower for a job of `total` steps (Eroder's suivre): when standard
// error is a terminal (the caller says so) it rewrites one line
// "quelvan-render : QUOI k/total" after each step and ends it after the
// last; elsewhere (a file, a pipe) it writes nothing. It never stops the job.
std::function<bool(int)> ProgressionTerminal(const std::string& quoi, int total, bool terminal);
