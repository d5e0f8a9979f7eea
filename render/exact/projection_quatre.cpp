// SPDX-License-Identifier: MIT
// A column's projections four rows at a time, with AVX where the processor has it.
#include <cstddef>
#include <cstdint>

#include "render/exact/projection_paire.h"
#include "render/exact/quatre_voies.h"

#if defined(QUELVAN_DEUX_VOIES_SIMD128)

// projection_quatre_simd128.cpp: every browser with SIMD runs it.
bool QuatreVoiesDisponibles() { return true; }

#elif !defined(QUELVAN_QUATRE_VOIES_AVX)

bool QuatreVoiesDisponibles() { return false; }

#else

bool QuatreVoiesDisponibles() {
  // GCC's and Clang's test also asks whether the system saves the AVX state;
  // initialised here, in case the first call comes before the constructors.
  static const bool disponibles = (__builtin_cpu_init(), __builtin_cpu_supports("avx"));
  return disponibles;
}

namespace {

using namespace quatre_voies;

// What a four-row step holds fixed: the two-lane values widened.
struct TFixes {
  TQuatre dixieme, margeX, margeY;
};

// Four rows' results: the screen positions cut to int32, the rounded
// heights, and bit i set where row i passed every test.
struct TQuatreRangs {
  __m128i x, y, arrondis;
  int bons;
};

// TProjectionPaire::Arrondi on four lanes.
QUELVAN_CIBLE_AVX inline TQuatre ArrondiQuatre(TQuatre v, TQuatre marge, TQuatre& entier) {
  const TQuatre decalage = Tous(kDecalageArrondi<double>);
  entier = Moins(Plus(v, decalage), decalage);
  const TQuatre ecart = Abs(Moins(v, entier));
  return Et(Inferieur(Abs(v), Tous(marges::kEcranRapide)), Inferieur(marge, Moins(Tous(0.5), ecart)));
}

// One step of Colonne's loop body on four rows: x and y carried, H the heights.
[[gnu::always_inline]] QUELVAN_CIBLE_AVX inline TQuatreRangs Rangs(TQuatre x, TQuatre y, TQuatre H,
                                                                    const TFixes& f) {
  const TQuatre decalage = Tous(kDecalageArrondi<double>);
  const TQuatre yh = Plus(y, Fois(H, f.dixieme));
  TQuatre ex, ey;
  const TQuatre surX = ArrondiQuatre(x, f.margeX, ex);
  const TQuatre surY = ArrondiQuatre(yh, f.margeY, ey);
  const TQuatre absH = Abs(H);
  const TQuatre surH = InferieurOuEgal(absH, Tous(kHauteurProjetable));
  const TQuatre entier = Moins(Plus(H, decalage), decalage);
  const TQuatre arrondi = Choisir(Inferieur(absH, Tous(kLimiteArrondi)), entier, Tous(0x1p40));
  return {Entiers(ex), Entiers(ey), Entiers(arrondi), Masque(Et(Et(surX, surY), surH))};
}

}  // namespace

// Why this gives Colonne's bits: Colonne carries rows k and k + 1 in one
// two-lane vector A and steps it by A + 2 S; here A (rows 4g, 4g + 1) and
// B = A + 2 S (rows 4g + 2, 4g + 3) are the two-lane vectors Colonne holds
// at its steps 2g and 2g + 1, made by the same additions in the same order
// (the next A is B + 2 S), and only then put side by side. Every later step
// of a row (the height's product and sum, the roundings, the margins' tests,
// the cut to int32, the rounded height) is the operation Colonne makes on
// that row's lane, lane by lane in IEEE double, uncontracted. The rows that
// fail a test go to the extended form as there. Past row n (the last step
// of a column) the lanes take height 0 and nothing of them is stored.
QUELVAN_CIBLE_AVX void TProjectionPaire::ColonneQuatre(const TVue& vue, int n, TEcran* ecran, float* surface,
                                                       int32_t* arrondis, const TGrille& grille) const {
  using deux_voies::TDeux;
  // In locals: the stores below may alias the members, not these.
  const int S = vue.S;
  const int c = c_;
  const TDeux pasX = pasX_, pasY = pasY_;
  const TFixes f{Deux(dixieme_, dixieme_), Deux(margeX_, margeX_), Deux(margeY_, margeY_)};
  TDeux xA = x_, yA = y_;
  int rates[kCoteGrille];  // every row may fail (a far zoom)
  int nRates = 0;
  const float* const base = &grille[0][c];
  const ptrdiff_t pas = static_cast<ptrdiff_t>(S) * kCoteGrille;  // floats from one row k to the next
  int k = 0;
  for (; k + 3 <= n; k += 4) {
    const float* const p = base + k * pas;
    const int avance = (k + 16) * S;
    if (avance + 3 * S < kCoteGrille) {
      Prelire(p + 16 * pas);
      Prelire(p + 17 * pas);
      Prelire(p + 18 * pas);
      Prelire(p + 19 * pas);
    }
    const float h0 = p[0], h1 = p[pas], h2 = p[2 * pas], h3 = p[3 * pas];
    const TDeux xB = deux_voies::Plus(xA, pasX);
    const TDeux yB = deux_voies::Plus(yA, pasY);
    const TQuatreRangs r = Rangs(Deux(xA, xB), Deux(yA, yB), Doubles(h0, h1, h2, h3), f);
    _mm_storeu_ps(&surface[k], _mm_set_ps(h3, h2, h1, h0));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(&arrondis[k]), r.arrondis);
    // Whatever a failed row stores here is replaced below.
    RangerEntiers(r.x, r.y, &ecran[k]);
    if (r.bons != 15) [[unlikely]] {
      for (int i = 0; i < 4; ++i)
        if (!(r.bons & (1 << i))) rates[nRates++] = k + i;
    }
    xA = deux_voies::Plus(xB, pasX);
    yA = deux_voies::Plus(yB, pasY);
  }
  if (k <= n) {
    // One to three rows left.
    const int reste = n - k + 1;
    float h[4] = {0, 0, 0, 0};
    for (int i = 0; i < reste; ++i) h[i] = base[(k + i) * pas];
    const TDeux xB = deux_voies::Plus(xA, pasX);
    const TDeux yB = deux_voies::Plus(yA, pasY);
    const TQuatreRangs r = Rangs(Deux(xA, xB), Deux(yA, yB), Doubles(h[0], h[1], h[2], h[3]), f);
    int32_t a[4];
    TEcran e[4];
    _mm_storeu_si128(reinterpret_cast<__m128i*>(a), r.arrondis);
    RangerEntiers(r.x, r.y, e);
    for (int i = 0; i < reste; ++i) {
      surface[k + i] = h[i];
      arrondis[k + i] = a[i];
      ecran[k + i] = e[i];
      if (!(r.bons & (1 << i))) rates[nRates++] = k + i;
    }
  }
  for (int i = 0; i < nRates; ++i) ecran[rates[i]] = ProjeterEtendu(vue, rates[i] * S, c, grille);
}

#endif
