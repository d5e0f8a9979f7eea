// SPDX-License-Identifier: MIT
// The files' checksums against zlib's on a poster's worth of bytes (about 24 MB of rows).
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <cstdint>
#include <vector>

#include "fichiers/sommes_controle.h"

namespace {

// Times the project's CRC-32 and Adler-32 against zlib's own over one shared buffer. The buffer is
// filled on the first call and kept for the whole run, so the four benchmarks read the same bytes
// and the filling falls outside the timed loops.
const std::vector<uint8_t>& Rangees() {
  static const std::vector<uint8_t> o = [] {
    std::vector<uint8_t> v(size_t{3840} * 2160 * 3);
    uint32_t x = 1;
    // Takes the top byte of each 32-bit state, since the low bits of such a generator repeat after
    // short cycles; from x = 1 the first byte is 65.
    for (uint8_t& c : v) c = static_cast<uint8_t>((x = x * 1103515245u + 12345u) >> 24);
    return v;
  }();
  return o;
}

template <typename F>
void Mesurer(benchmark::State& state, F somme) {
  const std::vector<uint8_t>& o = Rangees();
  for (auto _ : state) benchmark::DoNotOptimize(somme(o.data(), o.size()));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * o.size()));
}

void BM_Crc32(benchmark::State& s) { Mesurer(s, [](const uint8_t* o, size_t n) { return Crc32(0, o, n); }); }
void BM_Crc32Zlib(benchmark::State& s) { Mesurer(s, [](const uint8_t* o, size_t n) { return crc32_z(0, o, n); }); }
void BM_Adler32(benchmark::State& s) { Mesurer(s, [](const uint8_t* o, size_t n) { return Adler32(1, o, n); }); }
void BM_Adler32Zlib(benchmark::State& s) { Mesurer(s, [](const uint8_t* o, size_t n) { return adler32_z(1, o, n); }); }

}  // namespace

BENCHMARK(BM_Crc32)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Crc32Zlib)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Adler32)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Adler32Zlib)->Unit(benchmark::kMillisecond);
