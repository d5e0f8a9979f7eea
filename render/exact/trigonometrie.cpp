// SPDX-License-Identifier: MIT
// Sines and cosines of the view and the light: the tables of whole degrees, and a series elsewhere.
#include <cmath>
#include <cstdint>

#include "render/exact/etendu.h"
#include "render/exact/tables_trigo.h"
#include "render/exact/trigonometrie.h"

namespace {

// pi / 2 in three parts (32, 30 and 64 bits): k times the first is exact for
// |k| < 2^32, so the reduction keeps about 128 bits there.
const Etendu kDemiPi1 = Etendu::DepuisBits(0x3FFF, uint64_t{0xC90FDAA2} << 32);
const Etendu kDemiPi2 = Etendu(static_cast<double>(0x2168C234)) * Etendu(0x1p-63);
const Etendu kDemiPi3 = Etendu::DepuisBits(0x3FFF - 64, 0xC4C6628B80DC1CD1u);
const Etendu kDeuxSurPi = Etendu::DepuisBits(0x3FFE, 0xA2F9836E4E44152Au);

// sin r and cos r for |r| <= pi / 4 (and a little more): the Taylor series to
// r^25 and r^26, whose next terms are below 2^-90.
void SerieReduite(const Etendu& r, Etendu& sinus, Etendu& cosinus) {
  const Etendu r2 = r * r;
  Etendu s(0.0), c(0.0);
  for (int n = 25; n >= 3; n -= 2) s = Etendu(1.0) - r2 * s / Etendu(static_cast<double>(n * (n - 1)));
  // s is now 1 - r^2/3! (1 - r^2/(5*4) (...)): sin r = r s.
  for (int n = 26; n >= 2; n -= 2) c = Etendu(1.0) - r2 * c / Etendu(static_cast<double>(n * (n - 1)));
  sinus = r * s;
  cosinus = c;
}

// The quadrant k mod 4 and the reduced argument x - k pi / 2.
void Reduire(const Etendu& x, int& quadrant, Etendu& r) {
  const Etendu k = (x * kDeuxSurPi).Entier();
  r = ((x - k * kDemiPi1) - k * kDemiPi2) - k * kDemiPi3;
  const Etendu quart = (k * Etendu(0.25)).Entier();
  const Etendu reste = k - quart * Etendu(4.0);  // -2..2
  quadrant = static_cast<int>(reste.VersInt64() & 3);
}

bool DansLaPortee(const Etendu& x) { return x.Abs() < Etendu(0x1p63); }

bool DegreEntier(float degres, int& d) {
  if (!(std::fabs(degres) <= 360.0f) || degres != std::nearbyint(degres)) return false;
  d = static_cast<int>(degres);
  return true;
}

}  // namespace

Etendu PiDecimal() { return Etendu::DepuisBits(0x4000, 0xC90FDA6896C24EC5u); }

namespace {

// cos x and sin x from the quadrant's reduced argument.
void CosSinSerie(const Etendu& x, Etendu& cosinus, Etendu& sinus) {
  if (!DansLaPortee(x)) {
    cosinus = sinus = Etendu(0.0);
    return;
  }
  int q;
  Etendu r, s, c;
  Reduire(x, q, r);
  SerieReduite(r, s, c);
  const Etendu cosinus4[4] = {c, -s, -c, s};
  const Etendu sinus4[4] = {s, c, -s, -c};
  cosinus = cosinus4[q];
  sinus = sinus4[q];
}

}  // namespace

Etendu CosEtendu(const Etendu& x) {
  Etendu c, s;
  CosSinSerie(x, c, s);
  return c;
}

Etendu SinEtendu(const Etendu& x) {
  Etendu c, s;
  CosSinSerie(x, c, s);
  return s;
}

double RadiansVue(float degres) { return (PiDecimal() * Etendu(degres) / Etendu(180.0)).VersDouble(); }

TCosSinVue CosSinVue(float degres) {
  int d;
  // The angle of -d is minus that of d; the library's cosine is even and its
  // sine odd (test-trigo checks every entry from -360 to 360).
  if (DegreEntier(degres, d)) {
    const bool negatif = std::signbit(degres);
    const int i = negatif ? -d : d;
    const double s = tables_trigo::kSinVue[i];
    return {tables_trigo::kCosVue[i], negatif ? -s : s};
  }
  const Etendu a(RadiansVue(degres));
  return {CosEtendu(a).VersDouble(), SinEtendu(a).VersDouble()};
}

Etendu RadiansLumiere(int32_t degres) { return Etendu(degres) * PiDecimal() / Etendu(180.0); }

TCosSinLumiere CosSinLumiere(int32_t degres) {
  if (degres >= -360 && degres <= 360) {
    const int i = degres < 0 ? -degres : degres;
    const float s = tables_trigo::kSinLumiere[i];
    return {tables_trigo::kCosLumiere[i], degres < 0 ? -s : s};
  }
  const Etendu a = RadiansLumiere(degres);
  return {CosEtendu(a).VersFloat(), SinEtendu(a).VersFloat()};
}
