// SPDX-License-Identifier: MIT
// The text chunks of a PNG file, read from its chunks without its pixels.
#pragma once

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>

#include "fichiers/png.h"
#include "fichiers/source_png.h"

// A file that could not be read; the message names it and says why, in French.
class EErreurLecture : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The most bytes a text chunk may hold, and its text once uncompressed: far
// beyond any text of ours, small enough that a file claiming more costs
// nothing.
inline constexpr size_t kTexteMaxPng = size_t{1} << 20;

// What a file may make the reader do before its pixels: any other chunk of
// kBlocMaxPng bytes at most, kAvantPixelsMaxPng bytes in all, and
// kInflesMaxPng bytes of inflated text in all. A hostile stream (endless
// private chunks, thousands of compressed texts) costs a bounded time.
inline constexpr size_t kBlocMaxPng = size_t{16} << 20;
inline constexpr size_t kAvantPixelsMaxPng = size_t{64} << 20;
inline constexpr size_t kInflesMaxPng = size_t{4} << 20;

// How long a FIFO that nobody has opened for writing is waited for.
inline constexpr int kAttenteTubeMs = 10000;
// As the wait: only a regular file is read, anything else refused at once
// (a program whose thread must not wait on a pipe: the window).
inline constexpr int kFichierOrdinaireSeulement = -1;

// What came out of a compressed text's zlib stream: inflated to its end, or
// no further once more than limite bytes came out (the reader then refuses
// the text, whatever follows).
struct TInflation {
  std::string texte;
  bool entier = false;  // the stream ended, its check value right
  bool suite = false;   // bytes follow its end
};
using TInflateur = std::function<TInflation(const uint8_t* flux, size_t taille, size_t limite)>;

// zlib's inflate (the native programs'; a page has the browser's).
TInflation InflaterZlib(const uint8_t* flux, size_t taille, size_t limite);

// Reads the PNG file from its start to its first IDAT chunk and hands each
// text chunk (tEXt, zTXt, iTXt) whose key voulue accepts (every one when
// voulue is empty) to texte, in file order; a compressed text of another key
// is never inflated, a wanted one is by inflater. Every chunk's length and
// CRC is checked, and what a PNG decoder refuses is refused: a header of an
// unknown depth, colour type or method, a second header, an unknown critical
// chunk, a palette where none may be or missing where one must, bytes after
// a compressed text; so are the bounds above. The pixels are never read, so
// the size the header declares costs nothing; the source is read once, from
// its start, never rewound. Raises EErreurLecture through source.Echec.
void ParcourirTextesPng(TSourcePng& source, const TInflateur& inflater, const std::function<void(TexteFichier&&)>& texte,
                        const std::function<bool(const std::string&)>& voulue = {});

// The same for the file at chemin, inflated by zlib: any readable stream
// (pipes, FIFOs, /dev/stdin). A FIFO without a writer is waited for
// attenteMs at most.
void ParcourirTextesPng(const std::string& chemin, const std::function<void(TexteFichier&&)>& texte,
                        int attenteMs = kAttenteTubeMs, const std::function<bool(const std::string&)>& voulue = {});
