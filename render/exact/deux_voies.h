// SPDX-License-Identifier: MIT
// Two lanes of double precision: SSE2 where the processor has it, two plain doubles elsewhere.
#pragma once

#include <cmath>
#include <cstdint>

#if defined(__SSE2__) && !defined(QUELVAN_PORTABLE)
#define QUELVAN_DEUX_VOIES_SSE2 1
#include <emmintrin.h>
#elif defined(__wasm_simd128__) && !defined(QUELVAN_PORTABLE)
#define QUELVAN_DEUX_VOIES_SIMD128 1
#include "render/exact/deux_voies_simd128.h"
#endif

// Each operation is the IEEE double operation on each lane, so both forms
// give the same bits; a comparison gives a lane mask, read by Masque (bit k
// for lane k).
namespace deux_voies {

#ifdef QUELVAN_DEUX_VOIES_SSE2

using TDeux = __m128d;
inline TDeux Paire(double v0, double v1) { return _mm_set_pd(v1, v0); }
inline TDeux Tous(double v) { return _mm_set1_pd(v); }
inline TDeux Plus(TDeux a, TDeux b) { return _mm_add_pd(a, b); }
inline TDeux Moins(TDeux a, TDeux b) { return _mm_sub_pd(a, b); }
inline TDeux Fois(TDeux a, TDeux b) { return _mm_mul_pd(a, b); }
inline TDeux Abs(TDeux a) { return _mm_and_pd(a, _mm_castsi128_pd(_mm_set1_epi64x(INT64_MAX))); }
inline TDeux Et(TDeux a, TDeux b) { return _mm_and_pd(a, b); }
inline TDeux Inferieur(TDeux a, TDeux b) { return _mm_cmplt_pd(a, b); }
inline TDeux InferieurOuEgal(TDeux a, TDeux b) { return _mm_cmple_pd(a, b); }
inline int Masque(TDeux a) { return _mm_movemask_pd(a); }
// Both lanes' values cut to int32 (a lane outside their range gives
// INT32_MIN) into e[0].X, e[0].Y, e[1].X, e[1].Y, or e[0] alone; E is two
// int32 X then Y.
template <class E>
void RangerEntiers(TDeux x, TDeux y, bool deux, E* e) {
  static_assert(sizeof(E) == 8, "two int32 lanes");
  const __m128i paire = _mm_unpacklo_epi32(_mm_cvttpd_epi32(x), _mm_cvttpd_epi32(y));
  if (deux)
    _mm_storeu_si128(reinterpret_cast<__m128i*>(e), paire);
  else
    _mm_storel_epi64(reinterpret_cast<__m128i*>(e), paire);
}

// The lanes of a where the mask m is true, those of b elsewhere.
inline TDeux Choisir(TDeux m, TDeux a, TDeux b) { return _mm_or_pd(_mm_and_pd(m, a), _mm_andnot_pd(m, b)); }
// v's lanes cut to int32 (INT32_MIN outside their range) into e[0], e[1],
// or e[0] alone.
inline void RangerEntiers(TDeux v, bool deux, int32_t* e) {
  const __m128i paire = _mm_cvttpd_epi32(v);
  if (deux)
    _mm_storel_epi64(reinterpret_cast<__m128i*>(e), paire);
  else
    *e = _mm_cvtsi128_si32(paire);
}

#elif defined(QUELVAN_DEUX_VOIES_SIMD128)

using namespace deux_voies_simd128;

#else

struct TDeux {
  double v[2];
};
inline TDeux Paire(double v0, double v1) { return {{v0, v1}}; }
inline TDeux Tous(double v) { return {{v, v}}; }
inline TDeux Plus(TDeux a, TDeux b) { return {{a.v[0] + b.v[0], a.v[1] + b.v[1]}}; }
inline TDeux Moins(TDeux a, TDeux b) { return {{a.v[0] - b.v[0], a.v[1] - b.v[1]}}; }
inline TDeux Fois(TDeux a, TDeux b) { return {{a.v[0] * b.v[0], a.v[1] * b.v[1]}}; }
inline TDeux Abs(TDeux a) { return {{std::fabs(a.v[0]), std::fabs(a.v[1])}}; }
// Masks are 1 or 0 in each lane here; only Et and Masque read them.
inline TDeux Et(TDeux a, TDeux b) { return {{a.v[0] != 0 && b.v[0] != 0 ? 1.0 : 0.0, a.v[1] != 0 && b.v[1] != 0 ? 1.0 : 0.0}}; }
inline TDeux Inferieur(TDeux a, TDeux b) { return {{a.v[0] < b.v[0] ? 1.0 : 0.0, a.v[1] < b.v[1] ? 1.0 : 0.0}}; }
inline TDeux InferieurOuEgal(TDeux a, TDeux b) { return {{a.v[0] <= b.v[0] ? 1.0 : 0.0, a.v[1] <= b.v[1] ? 1.0 : 0.0}}; }
inline int Masque(TDeux a) { return (a.v[0] != 0 ? 1 : 0) | (a.v[1] != 0 ? 2 : 0); }
inline int32_t Tronquer(double x) { return std::fabs(x) < 0x1p31 ? static_cast<int32_t>(x) : INT32_MIN; }
template <class E>
void RangerEntiers(TDeux x, TDeux y, bool deux, E* e) {
  e[0].X = Tronquer(x.v[0]);
  e[0].Y = Tronquer(y.v[0]);
  if (deux) {
    e[1].X = Tronquer(x.v[1]);
    e[1].Y = Tronquer(y.v[1]);
  }
}
inline TDeux Choisir(TDeux m, TDeux a, TDeux b) { return {{m.v[0] != 0 ? a.v[0] : b.v[0], m.v[1] != 0 ? a.v[1] : b.v[1]}}; }
inline void RangerEntiers(TDeux v, bool deux, int32_t* e) {
  e[0] = Tronquer(v.v[0]);
  if (deux) e[1] = Tronquer(v.v[1]);
}

#endif

}  // namespace deux_voies

// A hint that *p is read soon, where the compiler has one.
inline void Prelire(const void* p) {
#if defined(__GNUC__) && !defined(QUELVAN_PORTABLE)
  __builtin_prefetch(p);
#else
  (void)p;
#endif
}
