// SPDX-License-Identifier: MIT
// The results a modal dialog closes with.
#pragma once

inline constexpr int mrOk = 1;
inline constexpr int mrCancel = 2;
