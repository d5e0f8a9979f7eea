// SPDX-License-Identifier: MIT
// What this processor can run of the vector forms built for it, asked once.
#pragma once

// The compilers' tests also ask whether the system saves the registers'
// state; false where the forms are not built (other than x86-64 with GCC or
// Clang).
bool Avx2Disponible();
bool Avx512Disponible();  // AVX-512 F and VL
