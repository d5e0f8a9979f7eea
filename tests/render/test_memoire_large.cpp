// SPDX-License-Identifier: MIT
// Large room: usable to its last byte on either side of the threshold, aligned for huge pages, refused beyond size_t.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <new>

#include "render/canvas/memoire_large.h"
#include "render/canvas/pixels.h"

TEST(MemoireLarge, RoomOnEitherSideOfTheThresholdIsWholeAndLargeRoomIsAligned) {
  for (const std::size_t octets : {std::size_t{1}, kLargeMin - 1, kLargeMin, kLargeMin + 1, (std::size_t{9} << 20) + 3}) {
    void* p = AllouerLarge(octets);
    ASSERT_NE(p, nullptr);
    std::memset(p, 0xA5, octets);
    EXPECT_EQ(static_cast<unsigned char*>(p)[octets - 1], 0xA5);
#if defined(__linux__)
    if (octets >= kLargeMin) {
      EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p) % (std::uintptr_t{2} << 20), 0u) << octets;
    }
#endif
    LibererLarge(p, octets);
  }
}

TEST(MemoireLarge, ACountBeyondTheAddressSpaceIsRefused) {
  struct Seize {
    unsigned char o[16];
  };
  EXPECT_THROW(TableauLarge<Seize>(SIZE_MAX / 8), std::bad_alloc);
  EXPECT_THROW(AllouerLarge(SIZE_MAX - 5), std::bad_alloc);
}

TEST(MemoireLarge, APictureGrowsAndKeepsItsValues) {
  TPixels p(10, 7);
  p.resize((kLargeMin / sizeof(TColor)) + 100, 9);
  EXPECT_EQ(p.front(), 7u);
  EXPECT_EQ(p[9], 7u);
  EXPECT_EQ(p[10], 9u);
  EXPECT_EQ(p.back(), 9u);
}

// The room last given back is kept for the next room of its size (a frame
// of the window's size at every pass), and serves no other size.
TEST(MemoireLarge, TheRoomGivenBackServesOnlyRoomOfItsSize) {
  const std::size_t petite = kLargeMin + 5, grande = (std::size_t{12} << 20) + 1;
  void* gardee = AllouerLarge(petite);
  LibererLarge(gardee, petite);
  void* autre = AllouerLarge(grande);
  EXPECT_NE(autre, gardee);
  std::memset(autre, 0x5A, grande);
  void* reprise = AllouerLarge(petite);
  EXPECT_EQ(reprise, gardee);
  std::memset(reprise, 0x5A, petite);
  LibererLarge(reprise, petite);
  LibererLarge(autre, grande);
}
