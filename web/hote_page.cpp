// SPDX-License-Identifier: MIT
// The page's host of a render pass: the changed box of the frame, as RGBA, to the worker's script.
#include "web/hote_page.h"

#include <emscripten.h>

#include <algorithm>
#include <cstddef>
#include <memory>

#include "render/canvas/bitmap.h"

// The page's script copies the block (RGBA bytes, row by row) out of the
// module's memory and posts it to the page, with the state of the random
// source at that moment.
EM_JS(void, EnvoyerBloc, (const uint32_t* pixels, int x, int y, int largeur, int hauteur, int trameL, int trameH), {
  quelvanBloc(HEAPU8.subarray(pixels, pixels + largeur * hauteur * 4), x, y, largeur, hauteur, trameL, trameH);
});

namespace {

// The converted block, kept from pass to pass and not cleared: memory new
// to the process costs more to touch the first time than the conversion.
uint32_t* Bloc(size_t n) {
  static std::unique_ptr<uint32_t[]> bloc;
  static size_t capacite = 0;
  if (n > capacite) {
    bloc.reset();
    bloc.reset(new uint32_t[n]);
    capacite = n;
  }
  return bloc.get();
}

}  // namespace

HotePage::HotePage(int largeur, int hauteur)
    : largeur_(largeur), hauteur_(hauteur), dernier_(emscripten_get_now()) {}

void HotePage::Presenter(const TBitmap& trame, std::span<const TRect> zones) {
  largeur_ = trame.Width();
  hauteur_ = trame.Height();
  for (const TRect& z : zones) attente_ = Union(attente_, z);
  // The clock only every kPresentationsParLecture presentations: a reading
  // is a call out to the browser, which a fine mesh's strips (hundreds a
  // pass, a few microseconds each) would pay at every strip.
  if (++presentations_ < kPresentationsParLecture) return;
  presentations_ = 0;
  const double maintenant = emscripten_get_now();
  if (maintenant - dernier_ < attendre_) return;
  Envoyer(trame);
  dernier_ = emscripten_get_now();
  attendre_ = std::max(kIntervalleMs, kFoisEnvoi * (dernier_ - maintenant));
}

void HotePage::Retirer(TBitmap& trame, bool commePresentee) noexcept {
  // Drawn since the last presentation (a pass stopped by an error within a
  // row), where is not known: the page shows the whole frame as it is.
  if (!commePresentee) attente_ = {0, 0, trame.Width(), trame.Height()};
  try {
    Envoyer(trame);
  } catch (...) {
    // Out of memory for the block: the page keeps what it was last sent.
  }
}

void HotePage::Envoyer(const TBitmap& trame) {
  const TRect z = Intersection(attente_, {0, 0, trame.Width(), trame.Height()});
  attente_ = kRectRien;
  if (z.Vide()) return;
  const int l = z.Right - z.Left;
  const int h = z.Bottom - z.Top;
  uint32_t* const bloc = Bloc(static_cast<size_t>(l) * static_cast<size_t>(h));
  const TColor* source = trame.Pixels();
  // A colour value is red + 256 green + 65536 blue: RGBA in memory once the
  // opaque alpha is on top (WebAssembly is little-endian).
  for (int r = 0; r < h; ++r) {
    const TColor* ligne = source + static_cast<size_t>(z.Top + r) * static_cast<size_t>(trame.Width()) + z.Left;
    uint32_t* vers = bloc + static_cast<size_t>(r) * static_cast<size_t>(l);
    for (int c = 0; c < l; ++c) vers[c] = ligne[c] | 0xFF000000u;
  }
  EnvoyerBloc(bloc, z.Left, z.Top, l, h, trame.Width(), trame.Height());
}
