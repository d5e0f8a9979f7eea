// SPDX-License-Identifier: MIT
// A one-byte atomic exchanged, as the worker pool does: links only with what the checks chose.
#include <atomic>

std::atomic<bool> drapeau{false};

int main() { return drapeau.exchange(true) ? 1 : 0; }
