// SPDX-License-Identifier: MIT
// PNG writing through libpng.
#include "cli/png.h"

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>
#include <thread>

#include "cli/png_filtre.h"
#include "cli/png_gris16_bandes.h"

#include "cli/raison_systeme.h"

namespace {

// libpng reports errors by longjmp; the callback keeps the system's error
// so that the exception can be raised once back in C++ frames. libpng's own
// English text is never shown.
struct Diagnostic {
  char message[256] = "";
  int erreur = 0;  // errno when libpng gave up
};

void ErreurPng(png_structp png, png_const_charp) {
  auto* d = static_cast<Diagnostic*>(png_get_error_ptr(png));
  d->erreur = errno;
  png_longjmp(png, 1);
}

void AvertissementPng(png_structp, png_const_charp) {}

// The rows are made one at a time into a single buffer, so that writing
// costs no second copy of the picture.
struct Picture {
  int largeur;
  int hauteur;
  int profondeur;    // bits per sample
  int typeCouleur;   // PNG_COLOR_TYPE_*
  void (*remplir)(const void* source, int largeur, int y, png_bytep ligne);  // row y in file order
  const void* source;
  png_bytep ligne;   // one row's room, the caller's
  int filtres;       // PNG_FILTER_* mask; 0: libpng's own choice
  bool rle;          // deflate with run-length matches only
  png_textp textes;
  int nbTextes;
};

// No C++ object with a destructor lives in this frame, so the longjmp of
// libpng skips nothing. Returns false with d.message set on failure.
bool EcrireFlux(std::FILE* f, const Picture& p, Diagnostic& d) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &d, ErreurPng, AvertissementPng);
  if (!png) {
    std::snprintf(d.message, sizeof d.message, "bibliothèque PNG indisponible");
    return false;
  }
  png_infop info = png_create_info_struct(png);
  if (!info || setjmp(png_jmpbuf(png))) {
    if (!info && !d.message[0]) std::snprintf(d.message, sizeof d.message, "mémoire insuffisante");
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, f);
  png_set_IHDR(png, info, static_cast<png_uint_32>(p.largeur), static_cast<png_uint_32>(p.hauteur), p.profondeur,
               p.typeCouleur, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  if (p.filtres) png_set_filter(png, PNG_FILTER_TYPE_BASE, p.filtres);
  if (p.rle) png_set_compression_strategy(png, Z_RLE);
  if (p.nbTextes) png_set_text(png, info, p.textes, p.nbTextes);
  png_write_info(png, info);
  for (int y = 0; y < p.hauteur; ++y) {
    p.remplir(p.source, p.largeur, y, p.ligne);
    png_write_row(png, p.ligne);
  }
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return true;
}

// How a picture is made into rows and compressed.
struct Codage {
  int profondeur;
  int typeCouleur;
  size_t octetsPixel;
  void (*remplir)(const void* source, int largeur, int y, png_bytep ligne);
  int filtres;
  bool rle;
};

void Ecrire(const std::string& chemin, int largeur, int hauteur, const void* source, const Codage& codage,
            const std::vector<TexteFichier>& textes) {
  std::vector<png_byte> ligne(static_cast<size_t>(largeur) * codage.octetsPixel);
  std::vector<png_text> chunks(textes.size());
  for (size_t i = 0; i < textes.size(); ++i) {
    chunks[i] = png_text{};
    chunks[i].compression = PNG_TEXT_COMPRESSION_NONE;
    chunks[i].key = const_cast<char*>(textes[i].cle.c_str());
    chunks[i].text = const_cast<char*>(textes[i].valeur.c_str());
    chunks[i].text_length = textes[i].valeur.size();
  }
  const Picture p{largeur, hauteur, codage.profondeur, codage.typeCouleur, codage.remplir, source, ligne.data(),
                  codage.filtres, codage.rle, chunks.data(), static_cast<int>(chunks.size())};
  EcrireAtomique(chemin, [&](std::FILE* f) {
    Diagnostic d;
    if (EcrireFlux(f, p, d)) return;
    // A failed write shows on the stream; anything else is libpng refusing.
    const std::string raison = d.message[0]     ? d.message
                               : std::ferror(f) ? RaisonSysteme(d.erreur ? d.erreur : EIO)
                                                : "image refusée par la bibliothèque PNG";
    throw EErreurEcriture("impossible d'écrire " + SansControle(chemin) + " : " + raison);
  });
}

void LigneCouleur(const void* source, int largeur, int y, png_bytep ligne) {
  const uint32_t* c = static_cast<const uint32_t*>(source) + static_cast<size_t>(y) * static_cast<size_t>(largeur);
  for (int x = 0; x < largeur; ++x, ligne += 3) {
    ligne[0] = static_cast<png_byte>(c[x] & 0xFF);
    ligne[1] = static_cast<png_byte>((c[x] >> 8) & 0xFF);
    ligne[2] = static_cast<png_byte>((c[x] >> 16) & 0xFF);
  }
}

void LigneGris16(const void* source, int largeur, int y, png_bytep ligne) {
  const uint16_t* v = static_cast<const uint16_t*>(source) + static_cast<size_t>(y) * static_cast<size_t>(largeur);
  for (int x = 0; x < largeur; ++x, ligne += 2) {  // PNG samples are big-endian
    ligne[0] = static_cast<png_byte>(v[x] >> 8);
    ligne[1] = static_cast<png_byte>(v[x] & 0xFF);
  }
}

void VerifierTaille(const std::string& chemin, int largeur, int hauteur) {
  if (largeur < 1 || hauteur < 1 || largeur > 65535 || hauteur > 65535)
    throw EErreurEcriture("impossible d'écrire " + chemin + " : taille d'image " + std::to_string(largeur) + "x" +
                          std::to_string(hauteur) + " hors limites");
}

}  // namespace

void EcrirePngCouleur(const std::string& chemin, int largeur, int hauteur, const uint32_t* couleurs,
                      const std::vector<TexteFichier>& textes) {
  VerifierTaille(chemin, largeur, hauteur);
  const int filtre =
      ChoisirFiltre(largeur, hauteur, couleurs) == TFiltrePng::Dessus ? PNG_FILTER_UP : PNG_FILTER_NONE;
  Ecrire(chemin, largeur, hauteur, couleurs, {8, PNG_COLOR_TYPE_RGB, 3, LigneCouleur, filtre, true}, textes);
}

// Height files up to the band threshold keep libpng's default filters and
// compression, row by row: the tightest form suits what is kept.
void EcrirePngGris16(const std::string& chemin, int largeur, int hauteur, const uint16_t* valeurs,
                     const std::vector<TexteFichier>& textes) {
  VerifierTaille(chemin, largeur, hauteur);
  const size_t n = static_cast<size_t>(largeur) * static_cast<size_t>(hauteur);
  if (n >= SeuilPngBandes) {
    const int fils = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
    EcrireAtomique(chemin, [&](std::FILE* f) { EcrirePngGris16Bandes(f, largeur, hauteur, valeurs, textes, fils); });
    return;
  }
  Ecrire(chemin, largeur, hauteur, valeurs, {16, PNG_COLOR_TYPE_GRAY, 2, LigneGris16, 0, false}, textes);
}
