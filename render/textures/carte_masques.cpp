// SPDX-License-Identifier: MIT
// The splat masks from the heights: slope, height band, flow accumulation, land.
#include "render/textures/carte_masques.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "terrain/arrondi.h"
#include "render/textures/normales.h"

namespace {

uint32_t Niveau(double x) {
  const double v = ArrondiPair(x);
  return static_cast<uint32_t>(v < 0 ? 0 : v > 255 ? 255 : v);
}

std::vector<int64_t> Entiers(const CarreHauteurs& g) {
  const int cote = g.taille + 1;
  std::vector<int64_t> h(static_cast<size_t>(cote) * cote);
  for (int r = 0; r < cote; ++r)
    for (int c = 0; c < cote; ++c) h[static_cast<size_t>(r) * cote + c] = llrintf(g(r, c));
  return h;
}

// N, NE, E, SE, S, SW, W, NW.
constexpr int kDr[8] = {-1, -1, 0, 1, 1, 1, 0, -1};
constexpr int kDc[8] = {0, 1, 1, 1, 0, -1, -1, -1};

// The neighbour the water of point i goes to, or -1. Steepness squared is
// drop^2 / distance^2 (1 or 2), compared across as whole numbers: drops stay
// below 2^25, so the products stay below 2^51.
int64_t Aval(const std::vector<int64_t>& h, int cote, int r, int c) {
  const int64_t ici = h[static_cast<size_t>(r) * cote + c];
  int64_t meilleur = -1, chute2 = 0, distance2 = 1;
  for (int k = 0; k < 8; ++k) {
    const int rr = r + kDr[k], cc = c + kDc[k];
    if (rr < 0 || cc < 0 || rr >= cote || cc >= cote) continue;
    const int64_t j = static_cast<int64_t>(rr) * cote + cc;
    const int64_t chute = ici - h[static_cast<size_t>(j)];
    if (chute <= 0) continue;
    const int64_t d2 = (kDr[k] != 0 && kDc[k] != 0) ? 2 : 1;
    if (meilleur < 0 || chute * chute * distance2 > chute2 * d2) {
      meilleur = j;
      chute2 = chute * chute;
      distance2 = d2;
    }
  }
  return meilleur;
}

std::vector<uint32_t> Accumuler(const std::vector<int64_t>& h, int cote) {
  const size_t n = h.size();
  // Highest first; among equal heights, which never pass water to each
  // other, in row order: the order is one and the same on every machine.
  std::vector<uint32_t> ordre(n);
  std::iota(ordre.begin(), ordre.end(), 0u);
  std::sort(ordre.begin(), ordre.end(), [&h](uint32_t a, uint32_t b) { return h[a] != h[b] ? h[a] > h[b] : a < b; });
  std::vector<uint32_t> a(n, 1);
  for (const uint32_t i : ordre) {
    const int64_t j = Aval(h, cote, static_cast<int>(i / cote), static_cast<int>(i % cote));
    if (j >= 0) a[static_cast<size_t>(j)] += a[i];
  }
  return a;
}

}  // namespace

std::vector<uint32_t> Ecoulement(const CarreHauteurs& g) { return Accumuler(Entiers(g), g.taille + 1); }

std::vector<uint32_t> CarteMasques(const CarreHauteurs& g, int affinage, bool mer, int32_t niveauMer,
                                   TEchelleHauteur echelle) {
  const int cote = g.taille + 1;
  const std::vector<int64_t> h = Entiers(g);
  const std::vector<uint32_t> a = Accumuler(h, cote);
  const auto [bas, haut] = std::minmax_element(h.begin(), h.end());
  const int64_t etendue = *haut - *bas;
  const uint32_t amax = *std::max_element(a.begin(), a.end());
  const int64_t niveau = static_cast<int64_t>(static_cast<int16_t>(niveauMer)) * (int64_t{1} << affinage);
  std::vector<uint32_t> carte(h.size());
  for (int r = 0; r < cote; ++r)
    for (int c = 0; c < cote; ++c) {
      const size_t i = static_cast<size_t>(r) * cote + c;
      const TPente p = PenteGrille(g, r, c, echelle);
      const uint32_t pente = Niveau(255.0 * std::sqrt(p.px * p.px + p.pz * p.pz) / p.n);
      // Whole numbers: the quotient's one rounding decides a half exactly.
      const uint32_t hauteur = etendue ? Niveau(static_cast<double>(h[i] - *bas) * 255.0 / static_cast<double>(etendue)) : 0;
      const uint32_t eau =
          amax > 1 ? Niveau(255.0 * std::sqrt(static_cast<double>(a[i] - 1) / static_cast<double>(amax - 1))) : 0;
      const uint32_t terre = !mer || h[i] > niveau ? 255 : 0;
      carte[i] = pente + (hauteur << 8) + (eau << 16) + (terre << 24);
    }
  return carte;
}
