// SPDX-License-Identifier: MIT
// The page's stand-in for zlib: the two checksums our PNG writer takes from it, and nothing else.
#pragma once

#include <cstddef>
#include <cstdint>

// The page's build has no zlib (its WebAssembly port would be fetched from
// the network); our writer deflates with its own encoder and needs zlib only
// for the CRC-32 of the chunks and the Adler-32 of the stream, which these
// compute with zlib's names and results.
using uLong = unsigned long;
using z_off_t = long long;

uLong crc32(uLong crc, const unsigned char* octets, unsigned int n);
uLong crc32_z(uLong crc, const unsigned char* octets, std::size_t n);
uLong adler32_z(uLong adler, const unsigned char* octets, std::size_t n);
// The Adler-32 of A then B, from those of A and B and B's length.
uLong adler32_combine(uLong adler1, uLong adler2, z_off_t longueur2);
