// SPDX-License-Identifier: MIT
// A run of points' colours: one cell at a time, or eight with AVX2 where the processor has it.
#include "render/couleurs_points.h"

#include <cstdint>

#include "render/canvas/processeur.h"
#include "render/perspective/mer.h"
#include "terrain/alea.h"

#if defined(__x86_64__) && defined(__GNUC__) && !defined(QUELVAN_PORTABLE)
#define QUELVAN_COULEURS_AVX2 1
#include <immintrin.h>
#endif

namespace {

// Cells debut .. fin, their draws made on `source` (Graine, or ParHuit's copy).
void UnParUn(const TColonne& bord, const TColonne& milieu, int debut, int fin, float plan, TOmbres& ombres,
             TColor* couleurs, uint32_t& source) {
  SurCopie(source, [&](uint32_t& etat) {
    // The test corner is P2, not the drawn P1.
    for (int k = debut; k <= fin; ++k)
      couleurs[k - debut] = bord.surface[k] >= plan ? CouleurMer(etat) : Vert(ombres.Triangle1(bord, milieu, k));
  });
}

#ifdef QUELVAN_COULEURS_AVX2

// r steps of the random source at once: etat -> a[r] etat + c[r] modulo
// 2^32, the step etat * m + 1 composed r times (a[r] = m^r, c[r] = m^(r-1)
// + ... + m + 1).
struct TSauts {
  uint32_t a[9];
  uint32_t c[9];
  constexpr TSauts() : a{1}, c{0} {
    for (int r = 1; r <= 8; ++r) {
      a[r] = a[r - 1] * kMultiplicateurAlea;
      c[r] = c[r - 1] * kMultiplicateurAlea + 1u;
    }
  }
};
constexpr TSauts kSauts{};

// For each set of sea lanes (bit l: lane l), the draw each sea lane takes,
// counted from 0: how many sea lanes come before it.
struct TRangs {
  uint8_t r[256][8];
  constexpr TRangs() : r{} {
    for (int m = 0; m < 256; ++m)
      for (int l = 0, n = 0; l < 8; ++l)
        if (m & (1 << l)) r[m][l] = static_cast<uint8_t>(n++);
  }
};
constexpr TRangs kRangs{};

// Eight cells a step where every land cell's shade is one the memory knows
// (the table read as Triangle1 reads it); any other step, and the last
// cells, one at a time. The sea lanes' states are etat stepped 1 to 8 times,
// each by the jump of its rank; their draw is (state * 30) >> 32, in 64
// bits, as AleaEntier's; every operation is on whole numbers, exact.
__attribute__((target("avx2"))) void ParHuit(const TColonne& bord, const TColonne& milieu, int debut, int fin,
                                             float plan, TOmbres& ombres, TColor* couleurs, uint32_t& etat) {
  const uint16_t* const connues = ombres.ConnuesTriangle1();
  const __m256i rayon = _mm256_set1_epi32(TOmbres::kRayon);
  const __m256i dernier = _mm256_set1_epi32(TOmbres::kCote - 1);
  const __m256i cote = _mm256_set1_epi32(TOmbres::kCote);
  const __m256i hors = _mm256_set1_epi32(TColonne::kHorsEntier);
  const __m256i seize = _mm256_set1_epi32(0xFFFF);
  const __m256i inconnue = _mm256_set1_epi32(TOmbres::kInconnue);
  const __m256i tous = _mm256_set1_epi32(-1);
  const __m256 vPlan = _mm256_set1_ps(plan);
  const __m256i multiplicateurs = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(kSauts.a + 1));
  const __m256i increments = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(kSauts.c + 1));
  const __m256i trente = _mm256_set1_epi32(30);
  const __m256i bleuMin = _mm256_set1_epi32(90);
  int k = debut;
  for (; k + 7 <= fin; k += 8) {
    const __m256i ha = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(&bord.h[k - 1]));
    const __m256i hb = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(&bord.h[k]));
    const __m256i hc = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(&milieu.h[k]));
    // Memoriser's i and j, modulo 2^32, and its test i, j < kCote unsigned.
    const __m256i i = _mm256_add_epi32(_mm256_sub_epi32(hb, ha), rayon);
    const __m256i j = _mm256_add_epi32(_mm256_sub_epi32(hc, ha), rayon);
    const __m256i dans = _mm256_and_si256(_mm256_cmpeq_epi32(_mm256_min_epu32(i, dernier), i),
                                          _mm256_cmpeq_epi32(_mm256_min_epu32(j, dernier), j));
    const __m256i entiers = _mm256_andnot_si256(_mm256_cmpeq_epi32(ha, hors), dans);
    // Elsewhere the entry 0, read and never used: every read stays within
    // the memory (two tables of kCote^2 entries; four bytes at entry e).
    const __m256i indices = _mm256_and_si256(_mm256_add_epi32(_mm256_mullo_epi32(i, cote), j), entiers);
    const __m256i lues =
        _mm256_and_si256(_mm256_i32gather_epi32(reinterpret_cast<const int*>(connues), indices, 2), seize);
    const __m256i connue = _mm256_andnot_si256(_mm256_cmpeq_epi32(lues, inconnue), entiers);
    // >= on singles, false for a NaN, as the one-cell test.
    const __m256i mer =
        _mm256_castps_si256(_mm256_cmp_ps(_mm256_loadu_ps(&bord.surface[k]), vPlan, _CMP_GE_OQ));
    if (!_mm256_testc_si256(_mm256_or_si256(mer, connue), tous)) {
      UnParUn(bord, milieu, k, k + 7, plan, ombres, couleurs + (k - debut), etat);
      continue;
    }
    const unsigned m = static_cast<unsigned>(_mm256_movemask_ps(_mm256_castsi256_ps(mer)));
    const __m256i rangs =
        _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(kRangs.r[m])));
    const __m256i etats =
        _mm256_add_epi32(_mm256_mullo_epi32(_mm256_permutevar8x32_epi32(multiplicateurs, rangs),
                                            _mm256_set1_epi32(static_cast<int>(etat))),
                         _mm256_permutevar8x32_epi32(increments, rangs));
    // The high half of each state times 30: even lanes, then odd ones.
    const __m256i pairs = _mm256_srli_epi64(_mm256_mul_epu32(etats, trente), 32);
    const __m256i impairs = _mm256_mul_epu32(_mm256_srli_epi64(etats, 32), trente);
    const __m256i tirages = _mm256_blend_epi32(pairs, impairs, 0xAA);
    const __m256i bleus = _mm256_slli_epi32(_mm256_add_epi32(tirages, bleuMin), 16);  // Bleu(90 + draw)
    const __m256i verts = _mm256_slli_epi32(lues, 8);                                  // Vert(shade)
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(couleurs + (k - debut)), _mm256_blendv_epi8(verts, bleus, mer));
    const int tires = __builtin_popcount(m);
    etat = etat * kSauts.a[tires] + kSauts.c[tires];
  }
  if (k <= fin) UnParUn(bord, milieu, k, fin, plan, ombres, couleurs + (k - debut), etat);
}

#endif

}  // namespace

void CouleursPoints(const TColonne& bord, const TColonne& milieu, int debut, int fin, float plan, TOmbres& ombres,
                    TColor* couleurs) {
#ifdef QUELVAN_COULEURS_AVX2
  if (Avx2Disponible()) return SurCopie(Graine, [&](uint32_t& etat) { ParHuit(bord, milieu, debut, fin, plan, ombres, couleurs, etat); });
#endif
  UnParUn(bord, milieu, debut, fin, plan, ombres, couleurs, Graine);
}

void CouleursPointsUnParUn(const TColonne& bord, const TColonne& milieu, int debut, int fin, float plan,
                           TOmbres& ombres, TColor* couleurs) {
  UnParUn(bord, milieu, debut, fin, plan, ombres, couleurs, Graine);
}
