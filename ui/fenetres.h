// SPDX-License-Identifier: MIT
// The program's windows: created in the program block's order, kept
// until the end, destroyed in the reverse order.
#pragma once

// Fprinc (the main window), then FOPTvue, then FOPTquelvan, then
// FOPTerosion; all hidden.
void CreerFenetres();

// FOPTerosion, FOPTquelvan, FOPTvue, then Fprinc; every pointer back to null.
void DetruireFenetres();
