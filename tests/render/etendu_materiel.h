// SPDX-License-Identifier: MIT
// The software extended real to and from the x87 unit's long double, bit for bit (x86 builds only).
#pragma once

#include <cfloat>

#if LDBL_MANT_DIG == 64

#include <cstdint>
#include <cstring>

#include "render/exact/etendu.h"

inline long double Materiel(const Etendu& x) {
  unsigned char octets[sizeof(long double)] = {};
  const uint64_t s = x.Significande();
  const uint16_t e = x.SigneExposant();
  std::memcpy(octets, &s, 8);
  std::memcpy(octets + 8, &e, 2);
  long double r;
  std::memcpy(&r, octets, sizeof r);
  return r;
}

inline Etendu Logiciel(long double x) {
  uint64_t s;
  uint16_t e;
  std::memcpy(&s, &x, 8);
  std::memcpy(&e, reinterpret_cast<const unsigned char*>(&x) + 8, 2);
  return Etendu::DepuisBits(e, s);
}

inline bool MemesBits(const Etendu& a, long double b) {
  const Etendu c = Logiciel(b);
  return a.SigneExposant() == c.SigneExposant() && a.Significande() == c.Significande();
}

#endif
