// SPDX-License-Identifier: MIT
// The line renderer: one green polyline per grid column in a fixed oblique
// view, drawn to the end whatever Interrompu says.
#include "render/exact/ecran.h"
#include "render/passe.h"
#include "render/trame.h"
#include "terrain/grille.h"

namespace {

// 20 + R(2c + S[r, c] / 2): the height lifts a point by half its value.
// Formed in double, it rounds as in extended precision: with |S / 2| >= 1/4
// the sum of 2c <= 1024 and a half of a single needs under 40 bits, so it is
// exact; below that both sums lie within 1/4 of 2c and round to it.
int32_t YLigne(int16_t r, int16_t c) {
  const double y = static_cast<double>(2 * c) + static_cast<double>(Surface[r][c]) / 2;
  return 20 + ArrondiEcranDouble(y);
}

}  // namespace

void TRendu::DessinLignes() {
  TTrame trame(hote_);
  TCanvas& canvas = trame.Canvas();
  canvas.Pen.Color = clGreen;
  const int32_t largeur = trame.Bitmap().Width();
  // The column count is fixed here; each column reads Taille afresh for its
  // rows, and both stay within 0..512 whatever a nested pass does.
  const int16_t derniereColonne = Taille;
  for (int16_t c = 0; c <= derniereColonne; ++c) {
    const int32_t x = 10 + 2 * c;
    canvas.MoveTo(x, YLigne(0, c));
    const int16_t derniereRangee = Taille;
    for (int16_t r = 0; r <= derniereRangee; ++r) {
      // Each row moves right: from a start beyond the frame's right edge on,
      // nothing more of this column can show.
      if (x + 3 * (r - 1) >= largeur) break;
      canvas.LineTo(x + 3 * r, YLigne(r, c));
    }
    trame.FinRangee();
  }
}
