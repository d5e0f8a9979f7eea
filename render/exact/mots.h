// SPDX-License-Identifier: MIT
// 128-bit whole-number steps on pairs of 64-bit words, written with 64-bit operations only.
#pragma once

#include <bit>
#include <cstdint>

namespace mots {

// (hi:lo) >> d, the bits shifted out kept as bit 0 of lo ("sticky"), for
// d in 0..128.
inline void DecalerDroite(uint64_t& hi, uint64_t& lo, int d) {
  if (d == 0) return;
  if (d >= 128) {
    lo = (hi | lo) != 0;
    hi = 0;
    return;
  }
  if (d >= 64) {
    const bool perdu = lo != 0 || (d > 64 && (hi << (128 - d)) != 0);
    lo = (d == 64 ? hi : hi >> (d - 64)) | perdu;
    hi = 0;
    return;
  }
  const bool perdu = (lo << (64 - d)) != 0;
  lo = (lo >> d) | (hi << (64 - d)) | perdu;
  hi >>= d;
}

// (hi:lo) shifted left until its top bit is set, for a non-zero value; the
// shift.
inline int NormaliserGauche(uint64_t& hi, uint64_t& lo) {
  if (hi == 0) {
    const int z = std::countl_zero(lo);
    hi = lo << z;
    lo = 0;
    return 64 + z;
  }
  const int z = std::countl_zero(hi);
  if (z == 0) return 0;
  hi = (hi << z) | (lo >> (64 - z));
  lo <<= z;
  return z;
}

// r = a + b; the carry out.
inline bool Ajouter(uint64_t aHi, uint64_t aLo, uint64_t bHi, uint64_t bLo, uint64_t& rHi, uint64_t& rLo) {
  rLo = aLo + bLo;
  const uint64_t c = rLo < aLo;
  const uint64_t h = aHi + bHi;
  const bool retenue = h < aHi;
  rHi = h + c;
  return retenue || rHi < c;
}

// r = a - b, for a >= b.
inline void Soustraire(uint64_t aHi, uint64_t aLo, uint64_t bHi, uint64_t bLo, uint64_t& rHi, uint64_t& rLo) {
  rLo = aLo - bLo;
  rHi = aHi - bHi - (aLo < bLo);
}

// a * b whole, from four 32 x 32-bit products.
inline void Multiplier(uint64_t a, uint64_t b, uint64_t& hi, uint64_t& lo) {
  const uint64_t a0 = a & 0xFFFFFFFFu, a1 = a >> 32;
  const uint64_t b0 = b & 0xFFFFFFFFu, b1 = b >> 32;
  const uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
  const uint64_t milieu = (p00 >> 32) + (p01 & 0xFFFFFFFFu) + (p10 & 0xFFFFFFFFu);
  lo = (milieu << 32) | (p00 & 0xFFFFFFFFu);
  hi = p11 + (p01 >> 32) + (p10 >> 32) + (milieu >> 32);
}

// (u1:u0) / v for v with its top bit set and u1 < v, so that the quotient
// fits in 64 bits; the remainder in r. Two steps of schoolbook division in
// base 2^32, each estimate corrected at most twice.
inline uint64_t Diviser(uint64_t u1, uint64_t u0, uint64_t v, uint64_t& r) {
  constexpr uint64_t b = uint64_t{1} << 32;
  const uint64_t vn1 = v >> 32, vn0 = v & 0xFFFFFFFFu;
  const uint64_t un1 = u0 >> 32, un0 = u0 & 0xFFFFFFFFu;
  uint64_t q1 = u1 / vn1;
  uint64_t rhat = u1 - q1 * vn1;
  while (q1 >= b || q1 * vn0 > b * rhat + un1) {
    --q1;
    rhat += vn1;
    if (rhat >= b) break;
  }
  const uint64_t un21 = u1 * b + un1 - q1 * v;  // modulo 2^64: the true value fits
  uint64_t q0 = un21 / vn1;
  rhat = un21 - q0 * vn1;
  while (q0 >= b || q0 * vn0 > b * rhat + un0) {
    --q0;
    rhat += vn1;
    if (rhat >= b) break;
  }
  r = un21 * b + un0 - q0 * v;
  return q1 * b + q0;
}

// The whole square root of (hi:lo), two bits at a time; the remainder
// (hi:lo) - root^2 in (rHi:rLo).
inline uint64_t RacineEntiere(uint64_t hi, uint64_t lo, uint64_t& rHi, uint64_t& rLo) {
  uint64_t racine = 0;
  uint64_t resteHi = 0, resteLo = 0;
  for (int i = 63; i >= 0; --i) {
    // reste = 4 reste + the next two bits of the value.
    const uint64_t deux = i >= 32 ? (hi >> (2 * (i - 32))) & 3 : (lo >> (2 * i)) & 3;
    resteHi = (resteHi << 2) | (resteLo >> 62);
    resteLo = (resteLo << 2) | deux;
    // Try 4 racine + 1.
    const uint64_t essaiHi = racine >> 62;
    const uint64_t essaiLo = (racine << 2) | 1;
    const bool tient = resteHi > essaiHi || (resteHi == essaiHi && resteLo >= essaiLo);
    if (tient) Soustraire(resteHi, resteLo, essaiHi, essaiLo, resteHi, resteLo);
    racine = (racine << 1) | (tient ? 1 : 0);
  }
  rHi = resteHi;
  rLo = resteLo;
  return racine;
}

}  // namespace mots
