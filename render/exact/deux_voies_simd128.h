// SPDX-License-Identifier: MIT
// Two lanes of double precision in WebAssembly's 128-bit vectors, the same bits as the other forms.
#pragma once

#include <wasm_simd128.h>

#include <cstdint>

// deux_voies.h takes these where the module is built with SIMD (-msimd128).
// Addition, subtraction, product, absolute value and the ordered
// comparisons are the IEEE double operations lane by lane, as SSE2's; a
// comparison gives all ones or zero per lane, as SSE2's. Where they differ:
// - the cut to int32 saturates (out of range gives INT32_MAX or INT32_MIN
//   by sign, NaN gives 0) where SSE2 and the portable form give INT32_MIN:
//   every lane that is not within +-2^31 (exclusive), NaN included, is made
//   INT32_MIN here;
// - a NaN made by an operation may carry another payload: no NaN is stored,
//   the comparisons are false for every NaN and the cut makes them INT32_MIN.
namespace deux_voies_simd128 {

using TDeux = v128_t;
inline TDeux Paire(double v0, double v1) { return wasm_f64x2_make(v0, v1); }
inline TDeux Tous(double v) { return wasm_f64x2_splat(v); }
inline TDeux Plus(TDeux a, TDeux b) { return wasm_f64x2_add(a, b); }
inline TDeux Moins(TDeux a, TDeux b) { return wasm_f64x2_sub(a, b); }
inline TDeux Fois(TDeux a, TDeux b) { return wasm_f64x2_mul(a, b); }
inline TDeux Abs(TDeux a) { return wasm_f64x2_abs(a); }
inline TDeux Et(TDeux a, TDeux b) { return wasm_v128_and(a, b); }
inline TDeux Inferieur(TDeux a, TDeux b) { return wasm_f64x2_lt(a, b); }
inline TDeux InferieurOuEgal(TDeux a, TDeux b) { return wasm_f64x2_le(a, b); }
inline int Masque(TDeux a) { return static_cast<int>(wasm_i64x2_bitmask(a)); }
inline TDeux Choisir(TDeux m, TDeux a, TDeux b) { return wasm_v128_bitselect(a, b, m); }

// All ones in each 64-bit lane of v that lies within +-2^31 (exclusive).
inline v128_t DansInt32(TDeux v) { return wasm_f64x2_lt(wasm_f64x2_abs(v), wasm_f64x2_splat(0x1p31)); }

// x and y cut to int32 as SSE2 does, into e[0].X, e[0].Y, e[1].X, e[1].Y, or
// e[0] alone; E is two int32 X then Y.
template <class E>
void RangerEntiers(TDeux x, TDeux y, bool deux, E* e) {
  static_assert(sizeof(E) == 8, "two int32 lanes");
  // [x0, y0, x1, y1], and each lane's mask from the 64-bit ones (whose
  // two halves are equal).
  const v128_t coupe = wasm_i32x4_shuffle(wasm_i32x4_trunc_sat_f64x2_zero(x), wasm_i32x4_trunc_sat_f64x2_zero(y), 0,
                                          4, 1, 5);
  const v128_t dans = wasm_i32x4_shuffle(DansInt32(x), DansInt32(y), 0, 4, 2, 6);
  const v128_t paire = wasm_v128_bitselect(coupe, wasm_i32x4_splat(INT32_MIN), dans);
  if (deux)
    wasm_v128_store(e, paire);
  else
    wasm_v128_store64_lane(e, paire, 0);
}

// v's lanes cut to int32 as SSE2 does into e[0], e[1], or e[0] alone.
inline void RangerEntiers(TDeux v, bool deux, int32_t* e) {
  const v128_t dans = DansInt32(v);
  const v128_t paire = wasm_v128_bitselect(wasm_i32x4_trunc_sat_f64x2_zero(v), wasm_i32x4_splat(INT32_MIN),
                                           wasm_i32x4_shuffle(dans, dans, 0, 2, 0, 2));
  if (deux)
    wasm_v128_store64_lane(e, paire, 0);
  else
    *e = wasm_i32x4_extract_lane(paire, 0);
}

}  // namespace deux_voies_simd128
