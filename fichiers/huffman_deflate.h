// SPDX-License-Identifier: MIT
// Length-limited Huffman codes in deflate's canonical form.
#pragma once

#include <cstdint>

// The code length of each of the n symbols (at most 286) from their
// frequencies, none longer than maxBits: 0 for a symbol never seen, and at
// least two symbols coded whatever the frequencies (deflate's decoders want
// a complete code; symbols 0 and 1 are taken where fewer are seen). Where
// the plain Huffman code is too deep, the frequencies are halved (none below
// 1) until it fits. Ties go to the lower symbol: the lengths depend on the
// frequencies alone.
void LongueursHuffman(const uint32_t* frequences, int n, int maxBits, uint8_t* longueurs);

// The canonical code of each symbol from the lengths, its bits reversed: the
// stream takes a code's first bit first, and it is written lowest bit first.
void CodesHuffman(const uint8_t* longueurs, int n, uint16_t* codes);
