// SPDX-License-Identifier: MIT
// Opening one of our PNG files on the page: the files library's reader over its bytes, the browser inflating.
#include <emscripten.h>

#include <cstdint>
#include <string>
#include <vector>

#include "fichiers/lecture_png_parametres.h"
#include "web/etat_page.h"

namespace {

// The browser inflates asynchronously (DecompressionStream), the reader
// wants the text at once: the reading stops at a compressed text not yet
// inflated and hands its stream to the page, which reads the file again
// from its start with that text inflated. The walk asks for the same
// streams in the same order every time, so they are known by their rank.
struct DemandeInflation {};

std::vector<TInflation> Inflations;  // the streams inflated so far, in the walk's order
std::vector<uint8_t> Flux;           // the one the page is asked to inflate
int32_t Demande[3];                  // where it is, its size, the most bytes wanted
std::string Raison;

}  // namespace

extern "C" {

// Reads the parameter text of our PNG file (its n bytes, named nom in the
// messages) as strictly as the tool's --depuis reads it, into the state.
// Returns 0 when read; 1 when refused (the message: quelvan_raison_png);
// 2 when a compressed text must be inflated first: quelvan_inflation_demandee,
// then quelvan_inflation with what came out, then this again.
EMSCRIPTEN_KEEPALIVE int32_t quelvan_lire_png(const uint8_t* octets, int32_t n, const char* nom) {
  SourceMemoire source(octets, static_cast<size_t>(n), nom);
  size_t rang = 0;
  const TInflateur inflater = [&rang](const uint8_t* flux, size_t taille, size_t limite) {
    if (rang < Inflations.size()) return Inflations[rang++];
    Flux.assign(flux, flux + taille);
    Demande[0] = static_cast<int32_t>(reinterpret_cast<uintptr_t>(Flux.data()));
    Demande[1] = static_cast<int32_t>(taille);
    Demande[2] = static_cast<int32_t>(limite);
    throw DemandeInflation{};
  };
  try {
    const TDescription d = LireParametresPng(source, inflater);
    Inflations.clear();
    EtatPage() = d;
    return 0;
  } catch (const DemandeInflation&) {
    return 2;
  } catch (const std::exception& e) {
    Raison = e.what();
  }
  Inflations.clear();
  return 1;
}

EMSCRIPTEN_KEEPALIVE const int32_t* quelvan_inflation_demandee() { return Demande; }

// What came out of the stream asked for (more than the bytes wanted when it
// was cut there), and whether it ended whole.
EMSCRIPTEN_KEEPALIVE void quelvan_inflation(const char* texte, int32_t n, int32_t entier) {
  Inflations.push_back({std::string(texte, static_cast<size_t>(n)), entier != 0, false});
}

EMSCRIPTEN_KEEPALIVE const char* quelvan_raison_png() { return Raison.c_str(); }

}  // extern "C"
