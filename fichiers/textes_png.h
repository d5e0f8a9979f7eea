// SPDX-License-Identifier: MIT
// The text chunks of a PNG file, read from its chunks without its pixels.
#pragma once

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>

#include "fichiers/png.h"

// A file that could not be read; the message names it and says why, in French.
class EErreurLecture : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The most bytes a text chunk may hold, and its text once uncompressed: far
// beyond any text of ours, small enough that a file claiming more costs
// nothing.
inline constexpr size_t kTexteMaxPng = size_t{1} << 20;

// How long a FIFO that nobody has opened for writing is waited for.
inline constexpr int kAttenteTubeMs = 10000;

// Reads the PNG file at chemin from its start to its first IDAT chunk and
// hands each text chunk (tEXt, zTXt, iTXt) to texte, in file order. Every
// chunk's length and CRC is checked; the pixels are never read, so the size
// the header declares costs nothing. Works on any readable stream (pipes,
// FIFOs, /dev/stdin): the file is read once, from its start, never rewound.
// A FIFO without a writer is waited for attenteMs at most. Raises
// EErreurLecture naming the file and the reason for anything that is not a
// sound PNG file up to its pixels, or a text chunk beyond kTexteMaxPng.
void ParcourirTextesPng(const std::string& chemin, const std::function<void(TexteFichier&&)>& texte,
                        int attenteMs = kAttenteTubeMs);
