// SPDX-License-Identifier: MIT
// --depuis on a sound 40000x40000 picture and on a text chunk claiming 2 GiB.
#include <benchmark/benchmark.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cli/ligne.h"
#include "fichiers/lecture_png_parametres.h"
#include "fichiers/parametres_fichier.h"
#include "tests/cli/png_fabrique.h"

namespace {

constexpr uint32_t Cote = 40000;

// The pixels of a black Cote x Cote RGB picture as one zlib stream, made
// without compressing 4.8 GB: each row is compressed up to a full flush,
// which leaves the compressor as it started, so every row after the first
// gives the same bytes; the checksum of the whole is combined row by row.
std::string PixelsNoirs() {
  const std::vector<Bytef> ligne(1 + 3 * size_t{Cote}, 0);  // filter byte 0, then black
  z_stream z{};
  deflateInit(&z, 9);
  std::vector<Bytef> sortie(ligne.size() + 1024);
  const auto compresser = [&] {
    z.next_in = const_cast<Bytef*>(ligne.data());
    z.avail_in = static_cast<uInt>(ligne.size());
    z.next_out = sortie.data();
    z.avail_out = static_cast<uInt>(sortie.size());
    deflate(&z, Z_FULL_FLUSH);
    return std::string(reinterpret_cast<const char*>(sortie.data()), sortie.size() - z.avail_out);
  };
  std::string flux = compresser();
  const std::string suivante = compresser();
  deflateEnd(&z);
  const uLong adlerLigne = adler32(adler32(0, nullptr, 0), ligne.data(), static_cast<uInt>(ligne.size()));
  uLong adler = adlerLigne;
  for (uint32_t y = 1; y < Cote; ++y) {
    flux += suivante;
    adler = adler32_combine(adler, adlerLigne, static_cast<z_off_t>(ligne.size()));
  }
  flux += std::string("\x03\x00", 2);  // an empty last block
  return flux + GrandBoutiste32(static_cast<uint32_t>(adler));
}

std::string Fichier(const std::string& nom, const std::string& octets) {
  const std::string chemin =
      (std::filesystem::temp_directory_path() / ("quelvan-bench-" + std::to_string(getpid()) + "-" + nom)).string();
  std::ofstream(chemin, std::ios::binary) << octets;
  return chemin;
}

void BM_DepuisImage40000(benchmark::State& state) {
  const std::string pixels = PixelsNoirs();
  std::string png = SignaturePng + IhdrPng(Cote, Cote) + TextePng(kCleParametres, TexteParametres(TLigneCommande{}));
  for (size_t i = 0; i < pixels.size(); i += 1 << 20) png += BlocPng("IDAT", pixels.substr(i, 1 << 20));
  png += BlocPng("IEND", "");
  const std::string chemin = Fichier("40000.png", png);
  for (auto _ : state) benchmark::DoNotOptimize(LireParametresPng(chemin).quelvan.numero);
  state.counters["octets"] = static_cast<double>(png.size());
  std::remove(chemin.c_str());
}
BENCHMARK(BM_DepuisImage40000)->Unit(benchmark::kMicrosecond);

void BM_DepuisTexteDe2Gio(benchmark::State& state) {
  const std::string debut = SignaturePng + IhdrPng(Cote, Cote);
  const std::string chemin = Fichier("2gio.png", debut + GrandBoutiste32(0x7FFFFFFF) + "tEXt" + std::string(600, 'x'));
  for (auto _ : state) {
    try {
      LireParametresPng(chemin);
    } catch (const EErreurLecture& e) {
      benchmark::DoNotOptimize(e.what());
    }
  }
  std::remove(chemin.c_str());
}
BENCHMARK(BM_DepuisTexteDe2Gio)->Unit(benchmark::kMicrosecond);

}  // namespace
