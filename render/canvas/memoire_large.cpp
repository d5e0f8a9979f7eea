// SPDX-License-Identifier: MIT
// Large room aligned on huge pages where the system has them.
#include "render/canvas/memoire_large.h"

#include <cstdlib>
#include <mutex>
#include <utility>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace {

constexpr std::size_t kPageEnorme = std::size_t{2} << 20;

// The last large room given back, kept for the next of the same size: every
// pass draws into a new frame of the window's size, and room taken afresh
// from the system is cleared by it and takes its first writes as page
// faults, on every pass. Not above kGardeMax: what stays taken meanwhile.
constexpr std::size_t kGardeMax = std::size_t{64} << 20;
struct TGardee {
  void* p = nullptr;
  std::size_t arrondi = 0;
};
// Never destroyed: room may be given back after the statics, at the process's exit.
std::mutex& MutexGardee() {
  static std::mutex& m = *new std::mutex;
  return m;
}
TGardee& Gardee() {
  static TGardee& g = *new TGardee;
  return g;
}

std::size_t Arrondi(std::size_t octets) { return (octets + kPageEnorme - 1) / kPageEnorme * kPageEnorme; }

}  // namespace

void* AllouerLarge(std::size_t octets) {
  if (octets < kLargeMin) return ::operator new(octets);
  // aligned_alloc wants a multiple of the alignment.
  const std::size_t arrondi = Arrondi(octets);
  if (arrondi < octets) throw std::bad_alloc();
  {
    std::lock_guard<std::mutex> verrou(MutexGardee());
    TGardee& g = Gardee();
    if (g.p && g.arrondi == arrondi) return std::exchange(g.p, nullptr);
  }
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
  if (octets < kLargeMin) return ::operator delete(p);
  const std::size_t arrondi = Arrondi(octets);
  if (arrondi <= kGardeMax) {
    std::lock_guard<std::mutex> verrou(MutexGardee());
    TGardee& g = Gardee();
    std::swap(g.p, p);
    g.arrondi = arrondi;
  }
  std::free(p);  // the one kept before, or this one when too large to keep
}
