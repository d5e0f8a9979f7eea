// SPDX-License-Identifier: MIT
// Four lanes of double precision with AVX, for the x86-64 processors that have it (asked at run time).
#pragma once

#include <cstdint>

#include "render/exact/deux_voies.h"

#if defined(QUELVAN_DEUX_VOIES_SSE2) && defined(__x86_64__) && defined(__GNUC__)
#define QUELVAN_QUATRE_VOIES_AVX 1
#include <immintrin.h>
#endif

// A column's four-row form (TProjectionPaire::ColonneQuatre) is built with
// AVX, and in WebAssembly as two two-lane vectors side by side, which every
// browser with SIMD runs.
#if defined(QUELVAN_QUATRE_VOIES_AVX) || defined(QUELVAN_DEUX_VOIES_SIMD128)
#define QUELVAN_QUATRE_RANGS 1
#endif

// Whether this processor (and its system) runs the four-lane forms; false
// where they are not built. Asked once.
bool QuatreVoiesDisponibles();

#ifdef QUELVAN_QUATRE_VOIES_AVX

// Code that uses these ops is compiled for AVX and called only where
// QuatreVoiesDisponibles(); elsewhere the two-lane forms run.
#define QUELVAN_CIBLE_AVX __attribute__((target("avx")))

// Each operation is the IEEE double operation on each lane, as deux_voies's
// (VEX-encoded, never contracted: no FMA is asked for), so the lanes hold
// the same bits as two two-lane vectors doing the same steps.
namespace quatre_voies {

using TQuatre = __m256d;
// Lanes 0, 1 from bas, 2, 3 from haut.
QUELVAN_CIBLE_AVX inline TQuatre Deux(deux_voies::TDeux bas, deux_voies::TDeux haut) {
  return _mm256_set_m128d(haut, bas);
}
QUELVAN_CIBLE_AVX inline TQuatre Tous(double v) { return _mm256_set1_pd(v); }
// Four singles widened (exactly) to double.
QUELVAN_CIBLE_AVX inline TQuatre Doubles(float v0, float v1, float v2, float v3) {
  return _mm256_cvtps_pd(_mm_set_ps(v3, v2, v1, v0));
}
QUELVAN_CIBLE_AVX inline TQuatre Plus(TQuatre a, TQuatre b) { return _mm256_add_pd(a, b); }
QUELVAN_CIBLE_AVX inline TQuatre Moins(TQuatre a, TQuatre b) { return _mm256_sub_pd(a, b); }
QUELVAN_CIBLE_AVX inline TQuatre Fois(TQuatre a, TQuatre b) { return _mm256_mul_pd(a, b); }
QUELVAN_CIBLE_AVX inline TQuatre Abs(TQuatre a) {
  return _mm256_and_pd(a, _mm256_castsi256_pd(_mm256_set1_epi64x(INT64_MAX)));
}
QUELVAN_CIBLE_AVX inline TQuatre Et(TQuatre a, TQuatre b) { return _mm256_and_pd(a, b); }
// Ordered, non-signalling: false for NaN, as SSE2's cmplt and cmple.
QUELVAN_CIBLE_AVX inline TQuatre Inferieur(TQuatre a, TQuatre b) { return _mm256_cmp_pd(a, b, _CMP_LT_OS); }
QUELVAN_CIBLE_AVX inline TQuatre InferieurOuEgal(TQuatre a, TQuatre b) { return _mm256_cmp_pd(a, b, _CMP_LE_OS); }
QUELVAN_CIBLE_AVX inline TQuatre Choisir(TQuatre m, TQuatre a, TQuatre b) {
  return _mm256_or_pd(_mm256_and_pd(m, a), _mm256_andnot_pd(m, b));
}
QUELVAN_CIBLE_AVX inline int Masque(TQuatre a) { return _mm256_movemask_pd(a); }
// The lanes cut to int32 (INT32_MIN outside their range), as cvttpd2dq.
QUELVAN_CIBLE_AVX inline __m128i Entiers(TQuatre v) { return _mm256_cvttpd_epi32(v); }
// e[i].X, e[i].Y = x[i], y[i] for the four lanes; E is two int32 X then Y.
template <class E>
QUELVAN_CIBLE_AVX inline void RangerEntiers(__m128i x, __m128i y, E* e) {
  static_assert(sizeof(E) == 8, "two int32 lanes");
  _mm_storeu_si128(reinterpret_cast<__m128i*>(e), _mm_unpacklo_epi32(x, y));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(e + 2), _mm_unpackhi_epi32(x, y));
}

}  // namespace quatre_voies

#endif
