// SPDX-License-Identifier: MIT
// The render pass: zoom, cell-size test, light, sea surface, then one renderer.
#include "render/passe.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <string>

#include "render/exact/lumiere.h"
#include "render/exact/maille.h"
#include "render/exact/str_to_float.h"
#include "terrain/grille.h"
#include "terrain/surface.h"

namespace {

// The sea level the point and map renderers get with the sea off: below
// every height, so every cell is land.
constexpr float kSansMer = -100000.0f;

// A cell of the test; only a regularity outside 1..NbIterations could ask
// for one outside the grid, which then reads as never written.
long double CelluleTest(int r, int c) {
  if (r < 0 || r >= CoteGrille || c < 0 || c >= CoteGrille) return 0;
  return Surface[r][c];
}

}  // namespace

bool Interrompu = false;

TTailleProjetee TailleProjetee(int16_t h, int16_t s, float z) {
  const long double zl = z;
  const long double hl = h;
  const long double hs = static_cast<long double>(h + s);
  TTailleProjetee t;
  t.x1 = std::nearbyint(hl - hl * zl);
  t.y1 = std::nearbyint(zl * (2 * hl + CelluleTest(h, h) / 10));
  t.x2 = std::nearbyint(hs - hl * zl);
  t.y2 = std::nearbyint(zl * (hs + hl + CelluleTest(h + s, h) / 10));
  // Exact within the 16-bit range; far beyond it, still far from 1.
  const long double dx = t.x2 - t.x1;
  const long double dy = t.y2 - t.y1;
  const long double racine = std::sqrt(dx * dx + dy * dy);
  t.d = racine < FLT_MAX ? static_cast<float>(racine) : FLT_MAX;
  return t;
}

float GrossissementAutomatique(uint8_t n) {
  return static_cast<float>(240.0L / std::ldexp(1.0L, n) * 1.5L);
}

void TRendu::Dessiner() {
  const int16_t h = static_cast<int16_t>(std::llrintl(static_cast<long double>(Taille) / 2));
  Interrompu = false;
  const uint8_t n = static_cast<uint8_t>(source_.Iter());
  const int16_t g = static_cast<int16_t>(source_.Reg());

  float z;
  if (source_.ZoomAutomatique()) {
    z = GrossissementAutomatique(n);
  } else {
    const std::string texte = source_.Grossissement();
    z = StrToFloat(texte, source_.SeparateurDecimal());
  }

  const int16_t s = Maille(Taille, g);
  // Surface as the previous pass left it: the new one is made below.
  const float d = TailleProjetee(h, s, z).d;

  const int16_t m = static_cast<int16_t>(source_.NiveauMer());
  const int16_t azimut = static_cast<int16_t>(source_.Azimut());
  const int16_t elevation = static_cast<int16_t>(source_.Elevation());
  const int16_t lazimut = static_cast<int16_t>(source_.Lazimut());
  const int16_t lelevation = static_cast<int16_t>(source_.Lelevation());
  CalculerLumiere(lazimut, lelevation);

  PreparerSurface(source_.Mer(), m);

  enum class Rendu { Triangles, Points, Lignes, Carte } rendu = Rendu::Carte;
  if (source_.ModeQuelvan()) {
    switch (source_.ModeDessin()) {
      case TModeDessin::Auto: rendu = d > 1 ? Rendu::Triangles : Rendu::Points; break;
      case TModeDessin::Triangles: rendu = Rendu::Triangles; break;
      case TModeDessin::Points: rendu = Rendu::Points; break;
      case TModeDessin::Lignes: rendu = Rendu::Lignes; break;
    }
  }

  const float az = azimut;
  const float el = elevation;
  const float mer = m;
  switch (rendu) {
    case Rendu::Triangles:
      if (source_.Mer()) {
        DessinTrianglesMer(g, az, el, z, mer);
      } else {
        DessinTriangles(g, az, el, z);
      }
      break;
    case Rendu::Points: DessinPoints(g, az, el, z, source_.Mer() ? mer : kSansMer); break;
    case Rendu::Lignes: DessinLignes(); break;
    case Rendu::Carte: DessinCarte(g, z, source_.Mer() ? mer : kSansMer); break;
  }
}
