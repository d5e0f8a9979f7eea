// SPDX-License-Identifier: MIT
// PNG writing: every picture and heightmap through the banded writer, into a file written safely.
#include "fichiers/png.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "equipe/equipe.h"
#include "fichiers/png_bandes.h"
#include "fichiers/png_filtre.h"
#include "fichiers/png_formats.h"
#include "fichiers/puits.h"
#include "fichiers/raison_systeme.h"

namespace {

// A failed write shows on the stream once flushed (a small file may sit in
// its buffer until then): it is told under the name given, not under a
// link's target as the final flush would tell it.
void VerifierEcrit(std::FILE* f, const std::string& chemin) {
  errno = 0;
  if (std::fflush(f) != 0 || std::ferror(f))
    throw EErreurEcriture("impossible d'écrire " + SansControle(chemin) + " : " + RaisonSysteme(errno ? errno : EIO));
}

// What a failure's message begins with: the file's name, or nothing for
// another sink.
std::string Prefixe(const std::string& chemin) { return "impossible d'écrire " + SansControle(chemin) + " : "; }

void VerifierTaille(const std::string& prefixe, int largeur, int hauteur) {
  if (largeur < 1 || hauteur < 1 || largeur > 65535 || hauteur > 65535)
    throw EErreurEcriture(prefixe + "taille d'image " + std::to_string(largeur) + "x" + std::to_string(hauteur) +
                          " hors limites");
}

// The rows filtered as given, compressed in kBandesPng bands on up to 8
// threads (see png_bandes.h).
void EcrireBandes(TPuits& puits, const std::string& prefixe, int largeur, int hauteur, const void* source,
                  const FormatPng& format, TFiltrePng filtre, const std::vector<TexteFichier>& textes,
                  const char* quoi) {
  if (!EcrirePngBandes(puits, format, largeur, hauteur, source, filtre, textes, kBandesPng, std::min(FilsMachine(), 8)))
    throw EErreurEcriture(prefixe + "compression " + quoi + " impossible (mémoire insuffisante)");
}

// The same into the file chemin names, written safely.
void EcrireBandes(const std::string& chemin, int largeur, int hauteur, const void* source, const FormatPng& format,
                  TFiltrePng filtre, const std::vector<TexteFichier>& textes, const char* quoi) {
  EcrireAtomique(chemin, [&](std::FILE* f) {
    PuitsFlux puits(f);
    EcrireBandes(puits, Prefixe(chemin), largeur, hauteur, source, format, filtre, textes, quoi);
    VerifierEcrit(f, chemin);
  });
}

}  // namespace

void EcrirePngCouleur(const std::string& chemin, int largeur, int hauteur, const uint32_t* couleurs,
                      const std::vector<TexteFichier>& textes) {
  VerifierTaille(Prefixe(chemin), largeur, hauteur);
  EcrireBandes(chemin, largeur, hauteur, couleurs, kFormatCouleur, ChoisirFiltre(largeur, hauteur, couleurs), textes,
               "de l'image");
}

void EcrirePngCouleur(TPuits& puits, int largeur, int hauteur, const uint32_t* couleurs,
                      const std::vector<TexteFichier>& textes) {
  VerifierTaille("", largeur, hauteur);
  EcrireBandes(puits, "", largeur, hauteur, couleurs, kFormatCouleur, ChoisirFiltre(largeur, hauteur, couleurs), textes,
               "de l'image");
}

// Masks, like heights, vary smoothly from one row to the next (see below).
void EcrirePngRgba(const std::string& chemin, int largeur, int hauteur, const uint32_t* pixels,
                   const std::vector<TexteFichier>& textes) {
  VerifierTaille(Prefixe(chemin), largeur, hauteur);
  EcrireBandes(chemin, largeur, hauteur, pixels, kFormatRgba, TFiltrePng::Dessus, textes, "des masques");
}

void EcrirePngRgba(TPuits& puits, int largeur, int hauteur, const uint32_t* pixels,
                   const std::vector<TexteFichier>& textes) {
  VerifierTaille("", largeur, hauteur);
  EcrireBandes(puits, "", largeur, hauteur, pixels, kFormatRgba, TFiltrePng::Dessus, textes, "des masques");
}

// Heights vary smoothly from one row to the next: "up" leaves the runs the
// deflate finds (smaller than zlib's adaptive filters at its default level
// from 129 points a side on, a few hundred bytes larger below).
void EcrirePngGris16(const std::string& chemin, int largeur, int hauteur, const uint16_t* valeurs,
                     const std::vector<TexteFichier>& textes) {
  VerifierTaille(Prefixe(chemin), largeur, hauteur);
  EcrireBandes(chemin, largeur, hauteur, valeurs, kFormatGris16, TFiltrePng::Dessus, textes, "des altitudes");
}

void EcrirePngGris16(TPuits& puits, int largeur, int hauteur, const uint16_t* valeurs,
                     const std::vector<TexteFichier>& textes) {
  VerifierTaille("", largeur, hauteur);
  EcrireBandes(puits, "", largeur, hauteur, valeurs, kFormatGris16, TFiltrePng::Dessus, textes, "des altitudes");
}
