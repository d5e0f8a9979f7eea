// SPDX-License-Identifier: MIT
// A column's projections four rows at a time in WebAssembly: two two-lane vectors side by side.
#include <cstddef>
#include <cstdint>

#include "render/exact/projection_paire.h"
#include "render/exact/quatre_voies.h"

#ifdef QUELVAN_DEUX_VOIES_SIMD128

// Why this gives Colonne's bits: Colonne carries rows k and k + 1 in one
// two-lane vector and steps it by 2 S; here A (rows 4g, 4g + 1) and B = A +
// 2 S (rows 4g + 2, 4g + 3) are the vectors Colonne holds at its steps 2g
// and 2g + 1, made by the same additions in the same order (the next A is B
// + 2 S), and each of them then takes Colonne's own step: the same
// operations lane by lane, in the same order. What differs is the loop: one
// turn for two steps, with no test of a lone last row inside it, the
// heights stored four at a time, and the cuts to int32 without a fix for
// lanes that are never kept (below). The browser's compiler keeps a loop's
// values in registers only when the loop is that plain (the two-row loop
// ran 3x native). The last one to three rows go as in Colonne.
void TProjectionPaire::ColonneQuatre(const TVue& vue, int n, TEcran* ecran, float* surface, int32_t* arrondis,
                                     const TGrille& grille) const {
  using namespace deux_voies;
  // In locals: the stores below may alias the members, not these.
  const int S = vue.S;
  const int c = c_;
  const TDeux pasX = pasX_, pasY = pasY_, dixieme = dixieme_, margeX = margeX_, margeY = margeY_;
  const TDeux projetable = Tous(kHauteurProjetable);
  const TDeux limite = Tous(kLimiteArrondi);
  const TDeux decalage = Tous(kDecalageArrondi<double>);
  // A height beyond the limit is made -2^40, not 2^40 as in Colonne: the
  // browser's cut to int32 saturates, and makes it INT32_MIN as SSE2's cut
  // makes 2^40.
  const TDeux hors = Tous(-0x1p40);
  // One step of Colonne on rows k, k + 1: the screen positions cut to int32
  // (x0, y0, x1, y1), the rounded heights cut (lanes 0 and 1), and the mask
  // of the rows that passed every test. The cuts need none of the fixes
  // that deux_voies::RangerEntiers makes for lanes beyond int32: a row whose
  // position is kept passed |x|, |y| < marges::kEcranRapide = 2^27, so its
  // rounded values lie within int32 (a row that failed is replaced below),
  // and a height lane is within +-2^24 (exclusive), or -2^40 (NaN too).
  struct TPas {
    v128_t ecran, arrondis;
    int bons;
  };
  const auto etape = [&](TDeux x, TDeux y, float h0, float h1) {
    const TDeux h = Paire(static_cast<double>(h0), static_cast<double>(h1));
    const TDeux yh = Plus(y, Fois(h, dixieme));
    TDeux ex, ey;
    const TDeux surX = Arrondi(x, margeX, ex);
    const TDeux surY = Arrondi(yh, margeY, ey);
    const TDeux absH = Abs(h);
    const TDeux surH = InferieurOuEgal(absH, projetable);
    const TDeux entier = Moins(Plus(h, decalage), decalage);
    return TPas{wasm_i32x4_shuffle(wasm_i32x4_trunc_sat_f64x2_zero(ex), wasm_i32x4_trunc_sat_f64x2_zero(ey), 0, 4, 1, 5),
                wasm_i32x4_trunc_sat_f64x2_zero(Choisir(Inferieur(absH, limite), entier, hors)),
                Masque(Et(Et(surX, surY), surH))};
  };
  static_assert(sizeof(TEcran) == 8, "two int32 lanes");
  TDeux xA = x_, yA = y_;
  int rates[kCoteGrille];  // every row may fail (a far zoom)
  int nRates = 0;
  const float* const base = &grille[0][c];
  const ptrdiff_t pas = static_cast<ptrdiff_t>(S) * kCoteGrille;  // floats from one row k to the next
  int k = 0;
  for (; k + 3 <= n; k += 4) {
    const float* const p = base + k * pas;
    const float h0 = p[0], h1 = p[pas], h2 = p[2 * pas], h3 = p[3 * pas];
    const TDeux xB = Plus(xA, pasX);
    const TDeux yB = Plus(yA, pasY);
    const TPas a = etape(xA, yA, h0, h1);
    const TPas b = etape(xB, yB, h2, h3);
    wasm_v128_store(&surface[k], wasm_f32x4_make(h0, h1, h2, h3));
    wasm_v128_store(&arrondis[k], wasm_i32x4_shuffle(a.arrondis, b.arrondis, 0, 1, 4, 5));
    // Whatever a failed row stores here is replaced below.
    wasm_v128_store(&ecran[k], a.ecran);
    wasm_v128_store(&ecran[k + 2], b.ecran);
    const int bons = a.bons | b.bons << 2;
    if (bons != 15) [[unlikely]] {
      for (int i = 0; i < 4; ++i)
        if (!(bons & (1 << i))) rates[nRates++] = k + i;
    }
    xA = Plus(xB, pasX);
    yA = Plus(yB, pasY);
  }
  for (; k <= n; k += 2) {
    const bool deux = k < n;
    const float h0 = base[k * pas];
    const float h1 = deux ? base[(k + 1) * pas] : 0.0f;
    surface[k] = h0;
    if (deux) surface[k + 1] = h1;
    const TPas a = etape(xA, yA, h0, h1);
    if (deux) {
      wasm_v128_store64_lane(&arrondis[k], a.arrondis, 0);
      wasm_v128_store(&ecran[k], a.ecran);
    } else {
      arrondis[k] = wasm_i32x4_extract_lane(a.arrondis, 0);
      wasm_v128_store64_lane(&ecran[k], a.ecran, 0);
    }
    const int bons = a.bons;
    if (bons != (deux ? 3 : 1)) [[unlikely]] {
      if (!(bons & 1)) rates[nRates++] = k;
      if (deux && !(bons & 2)) rates[nRates++] = k + 1;
    }
    xA = Plus(xA, pasX);
    yA = Plus(yA, pasY);
  }
  for (int i = 0; i < nRates; ++i) ecran[rates[i]] = ProjeterEtendu(vue, rates[i] * S, c, grille);
}

#endif
