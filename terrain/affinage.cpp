// SPDX-License-Identifier: MIT
// Refinement: the landscape scaled onto a denser grid, then the finer levels.
#include "terrain/affinage.h"

#include <cstddef>
#include <cstdint>

#include "terrain/alea.h"
#include "terrain/construire.h"
#include "terrain/erosion_altitudes.h"
#include "terrain/grille.h"

namespace {

// k steps of the random source at once: etat := multiple * etat + ajout.
struct Saut {
  uint32_t multiple = 1, ajout = 0;

  Saut Puis(Saut s) const { return {s.multiple * multiple, s.multiple * ajout + s.ajout}; }
  uint32_t Depuis(uint32_t etat) const { return multiple * etat + ajout; }
};
constexpr Saut kUnPas{kMultiplicateurAlea, 1u};

Saut Pas(int k) {
  Saut s;
  for (int i = 0; i < k; ++i) s = s.Puis(kUnPas);
  return s;
}

// Niveau's level, the same cells with the same draws, written in row order.
// Why it equals Niveau: every average reads cells whose row and column are
// multiples of f, written by earlier levels, and every cell this level writes
// has an odd multiple of f/2 in its row or its column; so no cell written here
// is read here, and the order of the writes cannot change a value, only the
// draw each cell takes. That draw is kept: row l's draws run 2i for [l][o_i],
// 2i + 1 for [o_i][l] (o_i = i f) and 2n + m for the m-th centre, n = t/f + 1;
// each row's starting state is found by jumping its 2n + t/f draws, and the
// column cells [o_i][l] jump 2i + 1 steps from their row's start, Hasard
// taking the last step. On a 4097-point grid the literal order walks down
// 2049 rows for each column, a new page at every cell.
void NiveauParLignes(float* grille, std::size_t cote, int t, int f, int32_t amplitude, uint32_t& etat) {
  const int h = f / 2;
  const int n = t / f + 1, lignes = t / f;
  const Saut ligneEntiere = Pas(2 * n + lignes);
  std::vector<uint32_t> departs(static_cast<std::size_t>(lignes));
  for (uint32_t& d : departs) {
    d = etat;
    etat = ligneEntiere.Depuis(etat);
  }
  const auto cellule = [grille, cote](int r, int c) -> float& { return grille[static_cast<std::size_t>(r) * cote + c]; };
  for (int j = 0; j < lignes; ++j) {
    const int l = h + j * f;
    uint32_t s = departs[j];
    for (int o = 0; o <= t; o += f) {
      Deplacer(cellule(l, o), cellule(l - h, o), cellule(l + h, o), amplitude, s);
      s = kUnPas.Depuis(s);  // [o][l]'s draw, taken below
    }
    for (int o = h; o <= t - h; o += f) Deplacer(cellule(l, o), cellule(l - h, o - h), cellule(l + h, o + h), amplitude, s);
  }
  Saut avant = kUnPas;  // from a row's start to just before [o_i][l]'s draw: 2i + 1 steps
  for (int o = 0; o <= t; o += f) {
    for (int j = 0; j < lignes; ++j) {
      const int l = h + j * f;
      uint32_t s = avant.Depuis(departs[j]);
      Deplacer(cellule(o, l), cellule(o, l - h), cellule(o, l + h), amplitude, s);
    }
    avant = avant.Puis(kUnPas).Puis(kUnPas);
  }
}

}  // namespace

GrilleAffinee Affiner(int niveaux) {
  const int echelle = 1 << niveaux;
  const int t = Taille * echelle;
  const std::size_t cote = static_cast<std::size_t>(t) + 1;
  GrilleAffinee g{t, std::vector<float>(cote * cote)};
  float* const a = g.cellules.data();
  const auto cellule = [a, cote](int r, int c) -> float& { return a[static_cast<std::size_t>(r) * cote + c]; };

  // Exact: a whole number below 2^17 times a power of two up to 8.
  const CarreHauteurs construit = CarreConstruit();
  for (int i = 0; i <= Taille; ++i)
    for (int j = 0; j <= Taille; ++j) cellule(echelle * i, echelle * j) = static_cast<float>(echelle) * construit(i, j);

  uint32_t etat = GraineConstruction;
  for (int d = 1; d <= niveaux; ++d) {
    const int f = 1 << (niveaux - d + 1);
    NiveauParLignes(a, cote, t, f, static_cast<int32_t>(Relief) * (f / 2), etat);
  }
  return g;
}
