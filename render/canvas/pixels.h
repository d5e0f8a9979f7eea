// SPDX-License-Identifier: MIT
// The colour values of a bitmap, in a vector that leaves new room unwritten.
#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <vector>

#include "render/canvas/couleur.h"
#include "render/canvas/memoire_large.h"

// Growing the vector default-initialises the new elements, which for colour
// values writes nothing: the bitmap fills a large new picture on several
// threads, and the first write to each page is then no longer one thread's.
template <class T>
struct TAllocateurBrut : std::allocator<T> {
  template <class U>
  struct rebind {
    using other = TAllocateurBrut<U>;
  };
  TAllocateurBrut() = default;
  template <class U>
  TAllocateurBrut(const TAllocateurBrut<U>&) noexcept {}
  T* allocate(std::size_t n) { return static_cast<T*>(AllouerLarge(n * sizeof(T))); }
  void deallocate(T* p, std::size_t n) noexcept { LibererLarge(p, n * sizeof(T)); }
  template <class U>
  void construct(U* p) noexcept {
    ::new (static_cast<void*>(p)) U;
  }
  template <class U, class... A>
  void construct(U* p, A&&... a) {
    ::new (static_cast<void*>(p)) U(std::forward<A>(a)...);
  }
};

using TPixels = std::vector<TColor, TAllocateurBrut<TColor>>;
