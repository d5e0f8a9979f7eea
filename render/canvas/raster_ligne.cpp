// SPDX-License-Identifier: MIT
// The clipped segment: the visible run of t is found once, exactly.
#include "render/canvas/raster_ligne.h"

#include <algorithm>

#include "render/canvas/raster_entier128.h"

void TracerLigneDecoupee(const TRasterCible& c, TPoint a, TPoint b, TColor couleur) {
  if (c.largeur <= 0 || c.hauteur <= 0) return;
  const int64_t dx = int64_t{b.x} - a.x;
  const int64_t dy = int64_t{b.y} - a.y;
  const int64_t ax = dx < 0 ? -dx : dx;
  const int64_t ay = dy < 0 ? -dy : dy;
  const int64_t n = std::max(ax, ay);
  if (n == 0) return;

  // u is the major axis (one pixel per t), v the minor one.
  const bool xMajeur = ax >= ay;
  const int64_t u0 = xMajeur ? a.x : a.y;
  const int64_t v0 = xMajeur ? a.y : a.x;
  const int64_t su = (xMajeur ? dx : dy) < 0 ? -1 : 1;
  const int64_t d = xMajeur ? dy : dx;
  const int64_t tailleU = xMajeur ? c.largeur : c.hauteur;
  const int64_t tailleV = xMajeur ? c.hauteur : c.largeur;

  // Major axis: u0 + su * t within [0, tailleU - 1].
  TEntier128 tBas = 0;
  TEntier128 tHaut = n - 1;
  if (su > 0) {
    tBas = std::max<TEntier128>(tBas, -u0);
    tHaut = std::min<TEntier128>(tHaut, tailleU - 1 - u0);
  } else {
    tBas = std::max<TEntier128>(tBas, u0 - (tailleU - 1));
    tHaut = std::min<TEntier128>(tHaut, u0);
  }
  // Minor axis: f(t) = floor((2 t d + n) / 2n) within [k1, k2]. f is monotone,
  // f(t) >= k  <=>  2 t d >= 2 n k - n  and  f(t) <= k  <=>  2 t d < 2 n k + n.
  const TEntier128 k1 = -v0;
  const TEntier128 k2 = tailleV - 1 - v0;
  if (d == 0) {
    if (k1 > 0 || k2 < 0) return;
  } else {
    const TEntier128 bornePlus = 2 * TEntier128{n} * k1 - n;
    const TEntier128 borneMoins = 2 * TEntier128{n} * k2 + n;
    const TEntier128 deuxD = 2 * TEntier128{d};
    if (d > 0) {
      tBas = std::max(tBas, DivisionPlafond(bornePlus, deuxD));
      tHaut = std::min(tHaut, DivisionPlafond(borneMoins, deuxD) - 1);
    } else {
      tHaut = std::min(tHaut, DivisionPlancher(bornePlus, deuxD));
      tBas = std::max(tBas, DivisionPlancher(borneMoins, deuxD) + 1);
    }
  }
  if (tBas > tHaut) return;

  // State of the walk at the first visible t.
  const int64_t deuxN = 2 * n;
  const TEntier128 numerateur = 2 * tBas * d + n;
  const TEntier128 q = DivisionPlancher(numerateur, deuxN);
  const int64_t reste = static_cast<int64_t>(numerateur - q * deuxN);
  const int64_t e = d < 0 ? deuxN - 1 - reste : reste;
  const int64_t uDebut = u0 + su * static_cast<int64_t>(tBas);
  const int64_t vDebut = v0 + static_cast<int64_t>(q);
  const int64_t uFin = u0 + su * static_cast<int64_t>(tHaut);
  const int64_t vFin =
      v0 + static_cast<int64_t>(DivisionPlancher(2 * tHaut * d + n, deuxN));

  const int64_t xDebut = xMajeur ? uDebut : vDebut;
  const int64_t yDebut = xMajeur ? vDebut : uDebut;
  const int64_t xFin = xMajeur ? uFin : vFin;
  const int64_t yFin = xMajeur ? vFin : uFin;
  const int64_t pasX = (xMajeur ? su : (d < 0 ? -1 : 1));
  const int64_t pasY = (xMajeur ? (d < 0 ? -1 : 1) : su) * int64_t{c.largeur};
  ParcourirLigne(c.pixels, yDebut * c.largeur + xDebut, static_cast<int64_t>(tHaut - tBas) + 1,
                 xMajeur ? pasX : pasY, xMajeur ? pasY : pasX, e, deuxN, 2 * (d < 0 ? -d : d),
                 couleur);
  c.ElargirBornes(std::min(xDebut, xFin), std::min(yDebut, yFin), std::max(xDebut, xFin),
                  std::max(yDebut, yFin));
}
