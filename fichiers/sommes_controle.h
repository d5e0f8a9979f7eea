// SPDX-License-Identifier: MIT
// CRC-32 (the PNG chunks') and Adler-32 (the zlib stream's): the files' own, with zlib's results.
#pragma once

#include <cstddef>
#include <cstdint>

// The CRC-32 of PNG and zlib (reflected, polynomial 0xEDB88320) of n bytes,
// continued from crc: 0 to begin, the CRC of what came before otherwise.
uint32_t Crc32(uint32_t crc, const uint8_t* octets, size_t n);

// The Adler-32 of zlib of n bytes, continued from adler: kAdler32Debut to
// begin, the Adler-32 of what came before otherwise.
inline constexpr uint32_t kAdler32Debut = 1;
uint32_t Adler32(uint32_t adler, const uint8_t* octets, size_t n);

// The Adler-32 of A then B, from those of A and of B and B's length.
uint32_t Adler32Combiner(uint32_t adler1, uint32_t adler2, uint64_t longueur2);
