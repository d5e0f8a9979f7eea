// SPDX-License-Identifier: MIT
// The headless tool's large jobs in process: each as its command line asks
// (landscape built once beforehand), and the PNG writing of pictures alone.
#include <benchmark/benchmark.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "cli/image.h"
#include "cli/ligne.h"
#include "fichiers/deflate_rapide.h"
#include "fichiers/hauteurs.h"
#include "fichiers/hote_image.h"
#include "fichiers/parametres_fichier.h"
#include "fichiers/png.h"
#include "fichiers/png_bandes.h"
#include "fichiers/source_description.h"
#include "render/passe.h"
#include "terrain/parametres.h"

namespace {

namespace fs = std::filesystem;

// Only builds a path and creates no file. The process id in the name keeps two runs at the same
// time from writing over each other's files.
std::string Fichier(const std::string& nom) {
  return (fs::temp_directory_path() / ("quelvan-bench-" + std::to_string(::getpid()) + "-" + nom)).string();
}

const char* const kPoster[] = {"--iterations", "9", "--dessin", "triangles", "--taille", "3840x2160",
                               "--grossissement", "6"};
const char* const kPoints8192[] = {"--iterations", "9", "--dessin", "points", "--taille", "8192x8192",
                                   "--grossissement", "16"};

// N is deduced from the array, so the fixed options need no end marker. They come first and suite,
// which holds the output path, is added after them. Besides parsing, the call builds the landscape
// through CommandeConstruction. The callers evaluate it before their timed loop, so neither the
// parsing nor the construction is measured.
template <size_t N>
TLigneCommande Ligne(const char* const (&arguments)[N], std::vector<std::string> suite) {
  std::vector<std::string> a(arguments, arguments + N);
  a.insert(a.end(), suite.begin(), suite.end());
  TLigneCommande l = LireLigne(a);
  CommandeConstruction(l.quelvan);
  return l;
}

// One picture job: the pass and its PNG file.
void Image(benchmark::State& state, const TLigneCommande& l) {
  // Gathered once, ahead of the loop, so the timing covers the pass and the file but not the
  // making of the texts.
  const std::vector<TexteFichier> textes = TextesImage(l);
  for (auto _ : state)
    if (EcrireImage(l, textes) != 0) state.SkipWithError("EcrireImage a échoué");
  // The size is read from the file the last iteration left, so this has to come before the remove.
  state.SetLabel(std::to_string(fs::file_size(l.image)) + " octets");
  fs::remove(l.image);
}

// One height export.
void Hauteurs(benchmark::State& state, const TLigneCommande& l) {
  // Each iteration writes to the same path, so one file is left to measure and delete.
  for (auto _ : state) EcrireHauteurs(l.hauteurs, l);
  state.SetLabel(std::to_string(fs::file_size(l.hauteurs)) + " octets");
  fs::remove(l.hauteurs);
}

const char* const kDefaut[] = {"--iterations", "7"};
const char* const kNeuf[] = {"--iterations", "9"};

void BM_ImageDefaut(benchmark::State& state) { Image(state, Ligne(kDefaut, {"--image", Fichier("d.png")})); }
void BM_ImagePoster(benchmark::State& state) { Image(state, Ligne(kPoster, {"--image", Fichier("p.png")})); }
void BM_ImagePoints8192(benchmark::State& state) {
  Image(state, Ligne(kPoints8192, {"--image", Fichier("pt.png")}));
}
void BM_ExportObj(benchmark::State& state) { Hauteurs(state, Ligne(kNeuf, {"--hauteurs", Fichier("h.obj")})); }
void BM_ExportStl(benchmark::State& state) { Hauteurs(state, Ligne(kNeuf, {"--hauteurs", Fichier("h.stl")})); }

// A picture drawn once, for benchmarks of its writing alone.
struct Dessin {
  // l is declared before hote because members are initialised in that order and hote takes its
  // size from l.vue.
  TLigneCommande l;
  HoteImage hote;
  std::vector<TexteFichier> textes;
  int largeur = 0, hauteur = 0;
  // Borrowed from hote's pixels, not owned: it is usable only while this Dessin exists.
  const uint32_t* pixels = nullptr;
  // hote reads the member l, not the parameter, which has already been moved from.
  explicit Dessin(TLigneCommande ligne) : l(std::move(ligne)), hote(l.vue.largeur, l.vue.hauteur) {
    SourceDescription source(l);
    // The pass must finish before the size and pixels are taken from hote below.
    TRendu(source, hote).Dessiner();
    textes = TextesImage(l);
    largeur = hote.LargeurImage();
    hauteur = hote.HauteurImage();
    pixels = hote.Pixels().data();
  }
};

// The poster's picture, then only its writing as the tool writes it.
void BM_PngPoster(benchmark::State& state) {
  // Dessin draws in memory and never writes to the --image path; only the loop does.
  const Dessin d(Ligne(kPoster, {"--image", Fichier("p.png")}));
  for (auto _ : state) EcrirePngCouleur(d.l.image, d.largeur, d.hauteur, d.pixels, d.textes);
  state.SetLabel(std::to_string(fs::file_size(d.l.image)) + " octets");
  fs::remove(d.l.image);
}

// The same file, its kBandesPng bands on 1 to 8 threads, its filter chosen as
// the tool chooses it.
void BM_PngPosterFils(benchmark::State& state) {
  const Dessin d(Ligne(kPoster, {"--image", Fichier("pb.png")}));
  const int fils = static_cast<int>(state.range(0));
  for (auto _ : state)
    EcrireAtomique(d.l.image, [&](std::FILE* f) {
      // Choosing the filter is inside the timed callback, so its cost counts in every iteration.
      // The number of bands stays at kBandesPng while fils varies, so the runs differ only in
      // threads.
      const TFiltrePng filtre = ChoisirFiltre(d.largeur, d.hauteur, d.pixels);
      PuitsFlux puits(f);
      if (!EcrirePngBandes(puits, kFormatCouleur, d.largeur, d.hauteur, d.pixels, filtre, d.textes, kBandesPng, fils))
        state.SkipWithError("EcrirePngBandes a échoué");
    });
  state.SetLabel(std::to_string(fs::file_size(d.l.image)) + " octets");
  fs::remove(d.l.image);
}

// The poster's rows filtered "up" as the file holds them, deflated on one
// thread: 0 by zlib at level 1 with run-length matches (what the bands did
// before), 1 by TDeflateRapide, 2 by zlib at its default level and strategy.
void BM_DeflatePoster(benchmark::State& state) {
  const Dessin d(Ligne(kPoster, {"--image", Fichier("df.png")}));
  const std::size_t n = 3 * static_cast<std::size_t>(d.largeur);
  // Each row takes one filter byte plus three bytes per pixel. At 3840 x 2160, n is 11520, a row
  // is 11521 bytes and the whole buffer 24,885,360. haut starts at zero because PNG's Up filter
  // takes the row above the first as zeros.
  std::vector<uint8_t> lignes(static_cast<std::size_t>(d.hauteur) * (n + 1)), haut(n, 0);
  for (int y = 0; y < d.hauteur; ++y) {
    uint8_t* l = lignes.data() + static_cast<std::size_t>(y) * (n + 1);
    // 2 is PNG's filter type for Up; the pixel bytes start just after it, at l + 1.
    l[0] = 2;
    kFormatCouleur.remplir(d.pixels, d.largeur, y, l + 1);
    FiltrerDessus(l + 1, haut.data(), n);
  }
  std::size_t taille = 0;
  for (auto _ : state) {
    if (state.range(0) == 1) {
      // The output and the compressor are new in each iteration, so their allocation is timed, as
      // the buffer and the zlib state are in the other branch.
      std::vector<TDeflateRapide::TMorceau> sortie;
      TDeflateRapide deflate(sortie, 3);
      for (std::size_t k = 0; k < lignes.size(); k += n + 1) deflate.Ajouter(lignes.data() + k, n + 1);
      deflate.Terminer(true);
      // Reset because the pieces are summed below; otherwise the label would add up the sizes of
      // all iterations.
      taille = 0;
      for (const auto& m : sortie) taille += m.taille;
    } else {
      // The single Z_FINISH call below must end the stream, so the output buffer is sized for the
      // whole input beforehand.
      std::vector<uint8_t> sortie(compressBound(static_cast<uLong>(lignes.size())));
      z_stream z{};
      // Only one of the two initialisations runs. The negative window size, -15, asks for raw
      // deflate with a 32 KiB window and no zlib header or checksum.
      if (state.range(0) == 0 ? deflateInit2(&z, 1, Z_DEFLATED, -15, 8, Z_RLE) != Z_OK
                              : deflateInit2(&z, 6, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return state.SkipWithError("zlib");
      z.next_in = lignes.data();
      z.avail_in = static_cast<uInt>(lignes.size());
      z.next_out = sortie.data();
      z.avail_out = static_cast<uInt>(sortie.size());
      if (deflate(&z, Z_FINISH) != Z_STREAM_END) state.SkipWithError("zlib");
      taille = z.total_out;
      deflateEnd(&z);
    }
  }
  // Counts the bytes before compression, the same for all three variants, so their rates compare
  // directly; the compressed size goes in the label.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * lignes.size()));
  state.SetLabel(std::to_string(taille) + " octets");
}

// The default picture's writing and a smaller one (362 x 362, the size
// below which libpng wrote the pictures when the program had two writers).
void BM_PngDefaut(benchmark::State& state) {
  // kDefaut gives no --taille, so the size is the one LireLigne leaves in l.vue.
  const Dessin d(Ligne(kDefaut, {"--image", Fichier("pd.png")}));
  for (auto _ : state) EcrirePngCouleur(d.l.image, d.largeur, d.hauteur, d.pixels, d.textes);
  state.SetLabel(std::to_string(fs::file_size(d.l.image)) + " octets");
  fs::remove(d.l.image);
}
const char* const kSousSeuil[] = {"--iterations", "7", "--taille", "362x362"};
void BM_PngSousLeSeuil(benchmark::State& state) {
  const Dessin d(Ligne(kSousSeuil, {"--image", Fichier("ps.png")}));
  for (auto _ : state) EcrirePngCouleur(d.l.image, d.largeur, d.hauteur, d.pixels, d.textes);
  state.SetLabel(std::to_string(fs::file_size(d.l.image)) + " octets");
  fs::remove(d.l.image);
}

BENCHMARK(BM_ImageDefaut)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImagePoster)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImagePoints8192)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PngPoster)->Unit(benchmark::kMillisecond);
// The arguments are the thread counts that the function reads through state.range(0).
BENCHMARK(BM_PngPosterFils)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeflatePoster)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PngDefaut)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PngSousLeSeuil)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportObj)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportStl)->Unit(benchmark::kMillisecond);

}  // namespace
