// SPDX-License-Identifier: MIT
// Room for the large buffers of a frame, in pages the system can make huge.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <type_traits>

// Room for `octets` bytes, left unwritten; std::bad_alloc when there is none.
// From kLargeMin bytes on (a 1024 x 1024 frame), on Linux, the room is aligned
// on 2 MiB and asked of the system as transparent huge pages: a 3840 x 2160
// frame then takes its first writes in 17 page faults, not 8100, and on a
// virtual machine each fault costs a few microseconds.
void* AllouerLarge(std::size_t octets);
// Gives back what AllouerLarge gave for the same `octets`.
void LibererLarge(void* p, std::size_t octets) noexcept;

inline constexpr std::size_t kLargeMin = std::size_t{4} << 20;

// Room for n objects of T from AllouerLarge, left unwritten: T is an
// aggregate or trivially constructible, and trivially destructible, so the
// room holds its objects as soon as it is allocated (as malloc's does) and
// the caller writes them where it wants, on the threads it wants.
template <class T>
struct TLiberationLarge {
  std::size_t n = 0;
  void operator()(T* p) const noexcept { LibererLarge(p, n * sizeof(T)); }
};
template <class T>
using TTableauLarge = std::unique_ptr<T[], TLiberationLarge<T>>;

template <class T>
TTableauLarge<T> TableauLarge(std::size_t n) {
  static_assert(std::is_trivially_destructible_v<T> &&
                (std::is_aggregate_v<T> || std::is_trivially_default_constructible_v<T>));
  if (n > SIZE_MAX / sizeof(T)) throw std::bad_alloc();
  return TTableauLarge<T>(static_cast<T*>(AllouerLarge(n * sizeof(T))), TLiberationLarge<T>{n});
}
