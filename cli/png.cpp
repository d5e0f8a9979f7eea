// PNG writing through libpng.
#include "cli/png.h"

#include <png.h>

#include <algorithm>
#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>
#include <thread>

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

struct Picture {
  int largeur;
  int hauteur;
  int profondeur;    // bits per sample
  int typeCouleur;   // PNG_COLOR_TYPE_*
  png_bytep* lignes;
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
  if (p.nbTextes) png_set_text(png, info, p.textes, p.nbTextes);
  png_write_info(png, info);
  png_write_image(png, p.lignes);
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return true;
}

void Ecrire(const std::string& chemin, int largeur, int hauteur, int profondeur, int typeCouleur,
            std::vector<uint8_t>& octets, const std::vector<TexteFichier>& textes) {
  const size_t pas = octets.size() / static_cast<size_t>(hauteur);
  std::vector<png_bytep> lignes(static_cast<size_t>(hauteur));
  for (size_t y = 0; y < lignes.size(); ++y) lignes[y] = octets.data() + y * pas;
  std::vector<png_text> chunks(textes.size());
  for (size_t i = 0; i < textes.size(); ++i) {
    chunks[i] = png_text{};
    chunks[i].compression = PNG_TEXT_COMPRESSION_NONE;
    chunks[i].key = const_cast<char*>(textes[i].cle.c_str());
    chunks[i].text = const_cast<char*>(textes[i].valeur.c_str());
    chunks[i].text_length = textes[i].valeur.size();
  }
  const Picture p{largeur, hauteur, profondeur, typeCouleur, lignes.data(), chunks.data(),
                  static_cast<int>(chunks.size())};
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

void VerifierTaille(const std::string& chemin, int largeur, int hauteur) {
  if (largeur < 1 || hauteur < 1 || largeur > 65535 || hauteur > 65535)
    throw EErreurEcriture("impossible d'écrire " + chemin + " : taille d'image " + std::to_string(largeur) + "x" +
                          std::to_string(hauteur) + " hors limites");
}

}  // namespace

void EcrirePngCouleur(const std::string& chemin, int largeur, int hauteur, const uint32_t* couleurs,
                      const std::vector<TexteFichier>& textes) {
  VerifierTaille(chemin, largeur, hauteur);
  const size_t n = static_cast<size_t>(largeur) * static_cast<size_t>(hauteur);
  std::vector<uint8_t> octets(n * 3);
  for (size_t i = 0; i < n; ++i) {
    const uint32_t c = couleurs[i];
    octets[3 * i] = static_cast<uint8_t>(c & 0xFF);
    octets[3 * i + 1] = static_cast<uint8_t>((c >> 8) & 0xFF);
    octets[3 * i + 2] = static_cast<uint8_t>((c >> 16) & 0xFF);
  }
  Ecrire(chemin, largeur, hauteur, 8, PNG_COLOR_TYPE_RGB, octets, textes);
}

void EcrirePngGris16(const std::string& chemin, int largeur, int hauteur, const uint16_t* valeurs,
                     const std::vector<TexteFichier>& textes) {
  VerifierTaille(chemin, largeur, hauteur);
  const size_t n = static_cast<size_t>(largeur) * static_cast<size_t>(hauteur);
  if (n >= SeuilPngBandes) {
    const int fils = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
    EcrireAtomique(chemin, [&](std::FILE* f) { EcrirePngGris16Bandes(f, largeur, hauteur, valeurs, textes, fils); });
    return;
  }
  std::vector<uint8_t> octets(n * 2);
  for (size_t i = 0; i < n; ++i) {  // PNG samples are big-endian
    octets[2 * i] = static_cast<uint8_t>(valeurs[i] >> 8);
    octets[2 * i + 1] = static_cast<uint8_t>(valeurs[i] & 0xFF);
  }
  Ecrire(chemin, largeur, hauteur, 16, PNG_COLOR_TYPE_GRAY, octets, textes);
}
