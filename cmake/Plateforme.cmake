# SPDX-License-Identifier: MIT
# What the processor and the compiler must give, checked before anything is
# built; libatomic linked where the atomics need it.
include(CheckCXXSourceCompiles)

# float and double evaluated in their own precision, and 128-bit whole
# numbers: 32-bit x86 has neither (x87 code, no __int128) and would stop
# deep in the build with errors that do not say why.
set(CMAKE_REQUIRED_QUIET ON)
check_cxx_source_compiles([[
#include <cfloat>
static_assert(FLT_EVAL_METHOD == 0, "");
unsigned __int128 Produit(unsigned __int128 a, unsigned __int128 b) { return a * b; }
int main() { return static_cast<int>(Produit(3, 5) >> 64); }
]] QUELVAN_PROCESSEUR_ADMIS)
if(NOT QUELVAN_PROCESSEUR_ADMIS)
  message(FATAL_ERROR "${CMAKE_CXX_COMPILER} : Quelvan 3D demande un "
    "processeur où float et double sont calculés dans leur propre précision (FLT_EVAL_METHOD 0) "
    "et des entiers de 128 bits (__int128), comme x86-64, ARM 64 bits ou RISC-V 64 bits ; "
    "le x86 32 bits n'en a pas")
endif()

# One-byte atomics (std::atomic<bool>) are calls into libatomic on some
# processors (RISC-V with GCC 12): link it only where a program needs it.
set(QUELVAN_ESSAI_ATOMIQUES [[
#include <atomic>
#include <cstdint>
std::atomic<bool> drapeau{false};
std::atomic<std::uint8_t> octet{0};
std::atomic<std::uint16_t> mot{0};
std::atomic<std::uint64_t> grand{0};
int main() {
  bool attendu = false;
  drapeau.compare_exchange_strong(attendu, true);
  return drapeau.exchange(false) + octet.fetch_add(1) + mot.fetch_add(1) + static_cast<int>(grand.fetch_add(1));
}
]])
check_cxx_source_compiles("${QUELVAN_ESSAI_ATOMIQUES}" QUELVAN_ATOMIQUES_SANS_BIBLIOTHEQUE)
if(NOT QUELVAN_ATOMIQUES_SANS_BIBLIOTHEQUE)
  set(CMAKE_REQUIRED_LIBRARIES atomic)
  check_cxx_source_compiles("${QUELVAN_ESSAI_ATOMIQUES}" QUELVAN_ATOMIQUES_AVEC_LIBATOMIC)
  unset(CMAKE_REQUIRED_LIBRARIES)
  if(NOT QUELVAN_ATOMIQUES_AVEC_LIBATOMIC)
    message(FATAL_ERROR "${CMAKE_CXX_COMPILER} : les opérations atomiques ne se lient ni seules ni avec libatomic")
  endif()
  link_libraries(atomic)
endif()
unset(CMAKE_REQUIRED_QUIET)
