// SPDX-License-Identifier: MIT
// Normals from the heights: one slope rule for the OBJ file and the normal map.
#include "render/textures/normales.h"

#include <cmath>

#include "terrain/arrondi.h"

namespace {

// The difference of two heights over the points between them, scaled: the
// product of a whole difference by the millionths is exact, and the ratio 1
// gives the plain difference quotient.
double Pente(const CarreHauteurs& g, int r0, int c0, int r1, int c1, int pas, TEchelleHauteur e) {
  const double d = static_cast<double>(g(r1, c1)) - static_cast<double>(g(r0, c0));
  return d * static_cast<double>(e.millioniemes) / (pas * 1e6);
}

uint32_t Composante(double n) {
  const double v = ArrondiPair((n + 1.0) * 127.5);
  return static_cast<uint32_t>(v < 0 ? 0 : v > 255 ? 255 : v);
}

}  // namespace

TPente PenteGrille(const CarreHauteurs& g, int r, int c, TEchelleHauteur e) {
  const int t = g.taille;
  const int c0 = c > 0 ? c - 1 : c, c1 = c < t ? c + 1 : c;
  const int r0 = r > 0 ? r - 1 : r, r1 = r < t ? r + 1 : r;
  TPente p;
  p.px = c1 > c0 ? Pente(g, r, c0, r, c1, c1 - c0, e) : 0.0;
  p.pz = r1 > r0 ? Pente(g, r0, c, r1, c, r1 - r0, e) : 0.0;
  p.n = std::sqrt(p.px * p.px + 1.0 + p.pz * p.pz);
  return p;
}

std::vector<uint32_t> CarteNormales(const CarreHauteurs& g, TEchelleHauteur e) {
  const int cote = g.taille + 1;
  std::vector<uint32_t> carte(static_cast<size_t>(cote) * cote);
  for (int r = 0; r < cote; ++r)
    for (int c = 0; c < cote; ++c) {
      const TPente p = PenteGrille(g, r, c, e);
      // Up the picture is towards row 0: against the rows' slope.
      carte[static_cast<size_t>(r) * cote + c] =
          Composante(-p.px / p.n) + 256u * Composante(p.pz / p.n) + 65536u * Composante(1.0 / p.n);
    }
  return carte;
}
