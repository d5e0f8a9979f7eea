// SPDX-License-Identifier: MIT
// The program's three windows: created in the program block's order, kept
// until the end, destroyed in the reverse order.
#pragma once

// Fprinc (the main window), then FOPTvue, then FOPTquelvan; all hidden.
void CreerFenetres();

// FOPTquelvan, FOPTvue, then Fprinc; every pointer back to null.
void DetruireFenetres();
