// SPDX-License-Identifier: MIT
// Large room aligned on huge pages where the system has them.
#include "render/canvas/memoire_large.h"

#include <cstdlib>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace {

constexpr std::size_t kPageEnorme = std::size_t{2} << 20;

}  // namespace

void* AllouerLarge(std::size_t octets) {
  if (octets < kLargeMin) return ::operator new(octets);
  // aligned_alloc wants a multiple of the alignment.
  const std::size_t arrondi = (octets + kPageEnorme - 1) / kPageEnorme * kPageEnorme;
  if (arrondi < octets) throw std::bad_alloc();
  void* p = std::aligned_alloc(kPageEnorme, arrondi);
  if (!p) throw std::bad_alloc();
#if defined(__linux__) && defined(MADV_HUGEPAGE)
  // Advice only: where the system refuses it, the room stays in small pages.
  madvise(p, arrondi, MADV_HUGEPAGE);
#endif
  return p;
}

void LibererLarge(void* p, std::size_t octets) noexcept {
  if (!p) return;
  if (octets < kLargeMin)
    ::operator delete(p);
  else
    std::free(p);
}
