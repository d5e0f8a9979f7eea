// SPDX-License-Identifier: MIT
// The points' write into the frame: one at a time, or eight with AVX2 where the processor has it.
#include "render/ecrire_points.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>

#include "render/canvas/processeur.h"

#if defined(__x86_64__) && defined(__GNUC__) && !defined(QUELVAN_PORTABLE)
#define QUELVAN_POINTS_AVX2 1
#include <immintrin.h>
#endif

namespace {

// The drawn points' bounds, both included; none drawn while gauche > droite.
struct TBornes {
  uint32_t gauche = UINT32_MAX, haut = UINT32_MAX, droite = 0, bas = 0;
};

inline void EcrireUn(const TEcran& e, TColor couleur, TColor* image, uint32_t largeur, uint32_t hauteur,
                     TBornes& b) {
  const uint32_t x = static_cast<uint32_t>(e.X);
  const uint32_t y = static_cast<uint32_t>(e.Y);
  if (x < largeur && y < hauteur) {
    image[static_cast<size_t>(y) * largeur + x] = couleur;
    b.gauche = std::min(b.gauche, x);
    b.droite = std::max(b.droite, x);
    b.haut = std::min(b.haut, y);
    b.bas = std::max(b.bas, y);
  }
}

TRect Boite(const TBornes& b) {
  // x and y lie inside the frame, whose sides are int32: the + 1 cannot overflow.
  if (b.gauche > b.droite) return {};
  return {static_cast<int32_t>(b.gauche), static_cast<int32_t>(b.haut), static_cast<int32_t>(b.droite) + 1,
          static_cast<int32_t>(b.bas) + 1};
}

#ifdef QUELVAN_POINTS_AVX2

__attribute__((target("avx2"))) uint32_t MinVoies(__m256i v) {
  __m128i m = _mm_min_epu32(_mm256_castsi256_si128(v), _mm256_extracti128_si256(v, 1));
  m = _mm_min_epu32(m, _mm_shuffle_epi32(m, 0x4E));
  m = _mm_min_epu32(m, _mm_shuffle_epi32(m, 0xB1));
  return static_cast<uint32_t>(_mm_cvtsi128_si32(m));
}

__attribute__((target("avx2"))) uint32_t MaxVoies(__m256i v) {
  __m128i m = _mm_max_epu32(_mm256_castsi256_si128(v), _mm256_extracti128_si256(v, 1));
  m = _mm_max_epu32(m, _mm_shuffle_epi32(m, 0x4E));
  m = _mm_max_epu32(m, _mm_shuffle_epi32(m, 0xB1));
  return static_cast<uint32_t>(_mm_cvtsi128_si32(m));
}

// Eight points a step: the frame test and the bounds in lanes, then the
// eight stores one after the other, in order (a later point on the same
// pixel still wins). Needs 1 <= largeur, hauteur and largeur * hauteur <=
// 2^32, so that a point's index y * largeur + x is exact in 32 bits.
__attribute__((target("avx2"))) TRect EcrireParHuit(const TEcran* ecran, const TColor* couleurs, int n,
                                                    TColor* image, uint32_t largeur, uint32_t hauteur) {
  const __m256i dernierX = _mm256_set1_epi32(static_cast<int>(largeur - 1));
  const __m256i dernierY = _mm256_set1_epi32(static_cast<int>(hauteur - 1));
  const __m256i cote = _mm256_set1_epi32(static_cast<int>(largeur));
  const __m256i tous = _mm256_set1_epi32(-1);
  const __m256i separer = _mm256_setr_epi32(0, 2, 4, 6, 1, 3, 5, 7);  // X of four points, then their Y
  __m256i gauche = tous, haut = tous, droite = _mm256_setzero_si256(), bas = _mm256_setzero_si256();
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    const __m256i a = _mm256_permutevar8x32_epi32(
        _mm256_loadu_si256(reinterpret_cast<const __m256i*>(ecran + i)), separer);
    const __m256i b = _mm256_permutevar8x32_epi32(
        _mm256_loadu_si256(reinterpret_cast<const __m256i*>(ecran + i + 4)), separer);
    const __m256i x = _mm256_permute2x128_si256(a, b, 0x20);
    const __m256i y = _mm256_permute2x128_si256(a, b, 0x31);
    // Unsigned x < largeur: x is its own minimum with largeur - 1.
    const __m256i dedans = _mm256_and_si256(_mm256_cmpeq_epi32(_mm256_min_epu32(x, dernierX), x),
                                            _mm256_cmpeq_epi32(_mm256_min_epu32(y, dernierY), y));
    const __m256i dehors = _mm256_xor_si256(dedans, tous);
    gauche = _mm256_min_epu32(gauche, _mm256_or_si256(x, dehors));
    haut = _mm256_min_epu32(haut, _mm256_or_si256(y, dehors));
    droite = _mm256_max_epu32(droite, _mm256_and_si256(x, dedans));
    bas = _mm256_max_epu32(bas, _mm256_and_si256(y, dedans));
    alignas(32) uint32_t indices[8];
    _mm256_store_si256(reinterpret_cast<__m256i*>(indices),
                       _mm256_add_epi32(_mm256_mullo_epi32(y, cote), x));
    const int masque = _mm256_movemask_ps(_mm256_castsi256_ps(dedans));
    if (masque == 0xFF) [[likely]] {
      for (int j = 0; j < 8; ++j) image[indices[j]] = couleurs[i + j];
    } else {
      for (int j = 0; j < 8; ++j)
        if (masque & (1 << j)) image[indices[j]] = couleurs[i + j];
    }
  }
  TBornes bornes{MinVoies(gauche), MinVoies(haut), MaxVoies(droite), MaxVoies(bas)};
  for (; i < n; ++i) EcrireUn(ecran[i], couleurs[i], image, largeur, hauteur, bornes);
  return Boite(bornes);
}

#endif

}  // namespace

TRect EcrirePointsUnParUn(const TEcran* ecran, const TColor* couleurs, int n, TColor* image, uint32_t largeur,
                          uint32_t hauteur) {
  TBornes bornes;
  for (int i = 0; i < n; ++i) EcrireUn(ecran[i], couleurs[i], image, largeur, hauteur, bornes);
  return Boite(bornes);
}

TRect EcrirePoints(const TEcran* ecran, const TColor* couleurs, int n, TColor* image, uint32_t largeur,
                   uint32_t hauteur) {
#ifdef QUELVAN_POINTS_AVX2
  if (largeur >= 1 && hauteur >= 1 && static_cast<uint64_t>(largeur) * hauteur <= (uint64_t{1} << 32) && Avx2Disponible())
    return EcrireParHuit(ecran, couleurs, n, image, largeur, hauteur);
#endif
  return EcrirePointsUnParUn(ecran, couleurs, n, image, largeur, hauteur);
}
