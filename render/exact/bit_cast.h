// SPDX-License-Identifier: MIT
// The bits of one value read as another type of the same size.
#pragma once

#include <type_traits>

// std::bit_cast, which some standard libraries still lack (the WebAssembly
// toolchain's libc++ 13 among them); GCC and Clang both have the built-in it rests on.
template <class Vers, class De>
constexpr Vers BitCast(const De& de) noexcept {
  static_assert(sizeof(Vers) == sizeof(De) && std::is_trivially_copyable_v<Vers> && std::is_trivially_copyable_v<De>);
  return __builtin_bit_cast(Vers, de);
}
