// SPDX-License-Identifier: MIT
// The processor's vector extensions, from the compiler's run-time test.
#include "render/canvas/processeur.h"

#if defined(__x86_64__) && defined(__GNUC__)

bool Avx2Disponible() {
  static const bool disponible = (__builtin_cpu_init(), __builtin_cpu_supports("avx2"));
  return disponible;
}

bool Avx512Disponible() {
  static const bool disponible =
      (__builtin_cpu_init(), __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512vl"));
  return disponible;
}

#else

bool Avx2Disponible() { return false; }
bool Avx512Disponible() { return false; }

#endif
