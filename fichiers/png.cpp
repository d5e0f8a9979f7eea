// SPDX-License-Identifier: MIT
// PNG writing: through libpng row by row, or in bands for large pictures.
#include "fichiers/png.h"

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>

#include "equipe/equipe.h"
#include "fichiers/png_bandes.h"
#include "fichiers/png_filtre.h"
#include "fichiers/png_formats.h"
#include "fichiers/raison_systeme.h"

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
  const FormatPng& format;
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
  png_set_IHDR(png, info, static_cast<png_uint_32>(p.largeur), static_cast<png_uint_32>(p.hauteur),
               p.format.profondeur, p.format.typeCouleur, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  if (p.filtres) png_set_filter(png, PNG_FILTER_TYPE_BASE, p.filtres);
  if (p.rle) png_set_compression_strategy(png, Z_RLE);
  if (p.nbTextes) png_set_text(png, info, p.textes, p.nbTextes);
  png_write_info(png, info);
  for (int y = 0; y < p.hauteur; ++y) {
    p.format.remplir(p.source, p.largeur, y, p.ligne);
    png_write_row(png, p.ligne);
  }
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return true;
}

// A failed write shows on the stream once flushed (a small file may sit in
// its buffer until then): it is told under the name given, not under a
// link's target as the final flush would tell it.
void VerifierEcrit(std::FILE* f, const std::string& chemin) {
  errno = 0;
  if (std::fflush(f) != 0 || std::ferror(f))
    throw EErreurEcriture("impossible d'écrire " + SansControle(chemin) + " : " + RaisonSysteme(errno ? errno : EIO));
}

// How a picture is made into rows and compressed.
struct Codage {
  const FormatPng& format;
  int filtres;
  bool rle;
};

void Ecrire(const std::string& chemin, int largeur, int hauteur, const void* source, const Codage& codage,
            const std::vector<TexteFichier>& textes) {
  std::vector<png_byte> ligne(static_cast<size_t>(largeur) * codage.format.octetsPixel);
  std::vector<png_text> chunks(textes.size());
  for (size_t i = 0; i < textes.size(); ++i) {
    chunks[i] = png_text{};
    chunks[i].compression = PNG_TEXT_COMPRESSION_NONE;
    chunks[i].key = const_cast<char*>(textes[i].cle.c_str());
    chunks[i].text = const_cast<char*>(textes[i].valeur.c_str());
    chunks[i].text_length = textes[i].valeur.size();
  }
  const Picture p{largeur,    hauteur,       codage.format, source, ligne.data(), codage.filtres,
                  codage.rle, chunks.data(), static_cast<int>(chunks.size())};
  EcrireAtomique(chemin, [&](std::FILE* f) {
    Diagnostic d;
    if (EcrireFlux(f, p, d)) return VerifierEcrit(f, chemin);
    // A failed write shows on the stream; anything else is libpng refusing.
    const std::string raison = d.message[0]     ? d.message
                               : std::ferror(f) ? RaisonSysteme(d.erreur ? d.erreur : EIO)
                                                : "image refusée par la bibliothèque PNG";
    throw EErreurEcriture("impossible d'écrire " + SansControle(chemin) + " : " + raison);
  });
}

// Large pictures: the rows filtered as given, compressed in BandesPng bands
// on up to 8 threads (see png_bandes.h).
void EcrireBandes(const std::string& chemin, int largeur, int hauteur, const void* source, const FormatPng& format,
                  TFiltrePng filtre, const std::vector<TexteFichier>& textes, const char* quoi) {
  const int fils = std::min(FilsMachine(), 8);
  EcrireAtomique(chemin, [&](std::FILE* f) {
    if (!EcrirePngBandes(f, format, largeur, hauteur, source, filtre, textes, BandesPng, fils))
      throw EErreurEcriture("impossible d'écrire " + SansControle(chemin) + " : compression " + quoi +
                            " impossible (mémoire insuffisante)");
    VerifierEcrit(f, chemin);
  });
}

void VerifierTaille(const std::string& chemin, int largeur, int hauteur) {
  if (largeur < 1 || hauteur < 1 || largeur > 65535 || hauteur > 65535)
    throw EErreurEcriture("impossible d'écrire " + SansControle(chemin) + " : taille d'image " +
                          std::to_string(largeur) + "x" + std::to_string(hauteur) + " hors limites");
}

}  // namespace

void EcrirePngCouleur(const std::string& chemin, int largeur, int hauteur, const uint32_t* couleurs,
                      const std::vector<TexteFichier>& textes) {
  VerifierTaille(chemin, largeur, hauteur);
  const TFiltrePng filtre = ChoisirFiltre(largeur, hauteur, couleurs);
  if (static_cast<size_t>(largeur) * static_cast<size_t>(hauteur) >= SeuilPngCouleurBandes)
    return EcrireBandes(chemin, largeur, hauteur, couleurs, FormatCouleur, filtre, textes, "de l'image");
  Ecrire(chemin, largeur, hauteur, couleurs,
         {FormatCouleur, filtre == TFiltrePng::Dessus ? PNG_FILTER_UP : PNG_FILTER_NONE, true}, textes);
}

// Height files up to the band threshold keep libpng's default filters and
// compression, row by row: the tightest form suits what is kept.
void EcrirePngGris16(const std::string& chemin, int largeur, int hauteur, const uint16_t* valeurs,
                     const std::vector<TexteFichier>& textes) {
  VerifierTaille(chemin, largeur, hauteur);
  if (static_cast<size_t>(largeur) * static_cast<size_t>(hauteur) >= SeuilPngGris16Bandes)
    return EcrireBandes(chemin, largeur, hauteur, valeurs, FormatGris16, TFiltrePng::Dessus, textes, "des altitudes");
  Ecrire(chemin, largeur, hauteur, valeurs, {FormatGris16, 0, false}, textes);
}
