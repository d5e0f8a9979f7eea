// SPDX-License-Identifier: MIT
// The render pass: zoom, cell-size test, light, sea surface, then one renderer.
#include "render/passe.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <string>

#include "render/exact/etendu.h"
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
Etendu CelluleTest(int r, int c) {
  if (r < 0 || r >= kCoteGrille || c < 0 || c >= kCoteGrille) return Etendu(0.0);
  return Etendu(Surface[r][c]);
}

}  // namespace

bool Interrompu = false;

TTailleProjetee TailleProjetee(int16_t h, int16_t s, float z) {
  const Etendu zl(z);
  const Etendu hl(int32_t{h});
  const Etendu hs(int32_t{h} + s);
  const Etendu dix(10.0);
  TTailleProjetee t;
  t.x1 = (hl - hl * zl).Entier();
  t.y1 = (zl * (Etendu(2.0) * hl + CelluleTest(h, h) / dix)).Entier();
  t.x2 = (hs - hl * zl).Entier();
  t.y2 = (zl * (hs + hl + CelluleTest(h + s, h) / dix)).Entier();
  // Exact within the 16-bit range; far beyond it, still far from 1.
  const Etendu dx = t.x2 - t.x1;
  const Etendu dy = t.y2 - t.y1;
  const Etendu racine = Racine(dx * dx + dy * dy);
  t.d = racine < Etendu(FLT_MAX) ? racine.VersFloat() : FLT_MAX;
  return t;
}

float GrossissementAutomatique(uint8_t n) {
  // 2^n is exact in double for every n of 8 bits.
  return (Etendu(240.0) / Etendu(std::ldexp(1.0, n)) * Etendu(1.5)).VersFloat();
}

void TRendu::Dessiner() {
  const int16_t h = MoitieArrondie(Taille);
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
