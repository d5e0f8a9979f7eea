// SPDX-License-Identifier: MIT
// One erosion step, cell by cell, in fixed point: pipes, then water, sediment, ground.
#include "terrain/erosion_etat.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "terrain/erosion_modele.h"
#include "terrain/racine_entiere.h"

using namespace erosion;

namespace {

// A value narrowed to its 32-bit store. The model keeps every quantity far
// inside (erosion_modele.h); the cut only keeps a pathological input from
// wrapping around.
int32_t Ranger(int64_t v) {
  return static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

// The eight neighbours: the four sides (kGauche .. kBas, the pipes) first,
// then the four corners, which scree alone looks at, so that no slope is
// left steep along a diagonal (four would leave the ground in ridges along
// the rows and the columns).
constexpr int kDr[8] = {0, 0, -1, 1, -1, -1, 1, 1}, kDc[8] = {-1, 1, 0, 0, -1, 1, -1, 1};
constexpr int kOppose[4] = {kDroite, kGauche, kBas, kHaut};

struct Decalages {
  std::ptrdiff_t v[8];
  explicit Decalages(int cote) {
    for (int k = 0; k < 8; ++k) v[k] = static_cast<std::ptrdiff_t>(kDr[k]) * cote + kDc[k];
  }
};

// Which neighbours lie inside the grid. Inside the border all do, and the
// compiler drops the tests.
template <bool kBord>
struct Presents {
  bool p[8];
  Presents(int r, int c, int cote) {
    for (int k = 0; k < 8; ++k)
      p[k] = !kBord || (r + kDr[k] >= 0 && r + kDr[k] < cote && c + kDc[k] >= 0 && c + kDc[k] < cote);
  }
};

// The slope from a height down to a neighbour's, per grid step: a corner is
// sqrt(2) steps away, and 46341 / 2^16 is 1 / sqrt(2) to 6 parts in a million.
// One expression for the cell that gives and the one that takes.
inline int64_t Pente(int32_t de, int32_t vers, int k) {
  const int64_t chute = static_cast<int64_t>(de) - vers;
  return k < 4 ? chute : (chute * 46341) >> 16;
}

// The sediment that the outflow f takes from a cell whose water holds
// `concentration` (its sediment s over its water d1, in 2^-kBitsConcentration):
// the outflow's share of the water. Sender and receiver both count it with
// this one expression, so what leaves one cell is what the other gains to
// the last unit. The outflows add up to at most d1, and each share is
// rounded down, so together they take no more than s; and f <= d1 keeps
// the product below s 2^24 < 2^55.
constexpr int kBitsConcentration = 24;
inline int64_t SedimentEmporte(uint64_t concentration, int64_t f) {
  return static_cast<int64_t>((concentration * static_cast<uint64_t>(f)) >> kBitsConcentration);
}

// The scree a cell of share `part` sends down a slope: the same on both sides.
inline int64_t Eboulement(uint32_t part, int64_t pente) { return (static_cast<int64_t>(part) * pente) >> kBitsEboulis; }

// |w| / profondeur in 2^-kBits cells a step, at most kVitesseMax.
inline int64_t Vitesse(int64_t w, int64_t profondeur) {
  if (profondeur <= 0) return 0;
  const int64_t v = (std::abs(w) << kBits) / profondeur;
  return std::min(v, kVitesseMax);
}

// sin^2 of the slope, in 2^-30, from G^2 = (2 g)^2 in 2^-2kBits: with the
// gradient g, sin^2 = g^2 / (1 + g^2) = G^2 / (4 + G^2). Below 2^33 (slopes
// under 23 units a step) in 64 bits, above in 128: the same quotient.
inline uint64_t Sinus2(unsigned __int128 g2) {
  constexpr uint64_t kQuatre = uint64_t{4} << (2 * kBits);
  if (g2 < (uint64_t{1} << 33)) return (static_cast<uint64_t>(g2) << 30) / (kQuatre + static_cast<uint64_t>(g2));
  return static_cast<uint64_t>((g2 << 30) / (kQuatre + g2));
}

template <bool kBord>
inline void Tuyaux(TEtatErosion& etat, const Decalages& dec, int r, int c) {
  const int32_t* const b = etat.terre[etat.courant].data();
  const int32_t* const d = etat.eau[etat.courant].data();
  const std::size_t i = static_cast<std::size_t>(r) * etat.cote + c;
  const Presents<kBord> v(r, c, etat.cote);
  const int64_t d1 = d[i] + etat.pluie;
  const int64_t surface = b[i] + d1;
  int64_t f[4] = {0, 0, 0, 0};
  int64_t sortie = 0;
  for (int k = 0; k < 4; ++k) {
    if (!v.p[k]) continue;
    const std::size_t n = i + dec.v[k];
    const int64_t chute = surface - (b[n] + d[n] + etat.pluie);
    f[k] = std::max<int64_t>(0, etat.flux[k][i] + ((kTauxTuyau * chute) >> kBitsTaux));
    sortie += f[k];
  }
  // No cell gives more than it holds: the outflows are scaled down to the
  // water there by one ratio rounded down, each product rounded down, so
  // their sum stays below it (ratio <= d1 2^16 / sortie).
  if (sortie > d1) {
    const int64_t ratio = (d1 << kBitsTaux) / sortie;
    for (int64_t& x : f) x = (x * ratio) >> kBitsTaux;
  }
  for (int k = 0; k < 4; ++k) etat.flux[k][i] = Ranger(f[k]);
  const int32_t* const s = etat.sediment[etat.courant].data();
  etat.concentration[i] = d1 > 0 ? (static_cast<uint64_t>(s[i]) << kBitsConcentration) / static_cast<uint64_t>(d1) : 0;
  int64_t penteMax = 0, pentes = 0;
  for (int k = 0; k < 8; ++k) {
    if (!v.p[k]) continue;
    const int64_t pente = Pente(b[i], b[i + dec.v[k]], k);
    if (pente > etat.talus) {
      pentes += pente;
      penteMax = std::max(penteMax, pente);
    }
  }
  // (penteMax - talus) < pentes, so the share is below kPartEboulis.
  etat.eboulis[i] = pentes > 0 ? static_cast<uint32_t>((penteMax - etat.talus) * kPartEboulis / pentes) : 0;
}

template <bool kBord>
inline void Cellule(TEtatErosion& etat, const Decalages& dec, int r, int c) {
  const int32_t* const b = etat.terre[etat.courant].data();
  const int32_t* const d = etat.eau[etat.courant].data();
  const int32_t* const s = etat.sediment[etat.courant].data();
  const int32_t* const fl[4] = {etat.flux[0].data(), etat.flux[1].data(), etat.flux[2].data(), etat.flux[3].data()};
  const std::size_t i = static_cast<std::size_t>(r) * etat.cote + c;
  const Presents<kBord> v(r, c, etat.cote);
  const int64_t d1 = d[i] + etat.pluie;
  int64_t d2 = d1, charge = s[i], terre = b[i];
  for (int k = 0; k < 4; ++k) {
    d2 -= fl[k][i];
    charge -= SedimentEmporte(etat.concentration[i], fl[k][i]);
    if (!v.p[k]) continue;
    const std::size_t n = i + dec.v[k];
    const int64_t venu = fl[kOppose[k]][n];
    d2 += venu;
    charge += SedimentEmporte(etat.concentration[n], venu);
  }
  for (int k = 0; k < 8; ++k) {
    if (!v.p[k]) continue;
    const std::size_t n = i + dec.v[k];
    const int64_t pente = Pente(b[i], b[n], k), monte = Pente(b[n], b[i], k);
    if (pente > etat.talus) terre -= Eboulement(etat.eboulis[i], pente);
    if (monte > etat.talus) terre += Eboulement(etat.eboulis[n], monte);
  }
  // The water's speed through the cell: what crossed it in each direction
  // (twice the mean of its two sides) over twice its mean depth.
  const int64_t wx = (v.p[kGauche] ? fl[kDroite][i - 1] : 0) - fl[kGauche][i] + fl[kDroite][i] -
                     (v.p[kDroite] ? fl[kGauche][i + 1] : 0);
  const int64_t wy = (v.p[kHaut] ? fl[kBas][i - etat.cote] : 0) - fl[kHaut][i] + fl[kBas][i] -
                     (v.p[kBas] ? fl[kHaut][i + etat.cote] : 0);
  const auto u = static_cast<uint64_t>(Vitesse(wx, d1 + d2)), w = static_cast<uint64_t>(Vitesse(wy, d1 + d2));
  // The slope from the neighbours on either side (one-sided at an edge).
  const int64_t gx = static_cast<int64_t>(b[v.p[kDroite] ? i + 1 : i]) - b[v.p[kGauche] ? i - 1 : i];
  const int64_t gy = static_cast<int64_t>(b[v.p[kBas] ? i + etat.cote : i]) - b[v.p[kHaut] ? i - etat.cote : i];
  const unsigned __int128 ax = static_cast<uint64_t>(std::abs(gx)), ay = static_cast<uint64_t>(std::abs(gy));
  // u, w <= 2^kBits and sin^2 <= 2^30: the product stays below 2^56.
  const uint64_t sinVitesse = RacineEntiere(((u * u + w * w) * Sinus2(ax * ax + ay * ay)) >> 30);
  // d1 + d2 is twice the mean depth, counted up to twice the full depth, a
  // power of two; capacite < 2^22, sinVitesse < 2^13 and the depth at most
  // 2^18: the product stays below 2^53.
  const int64_t profondeur = std::min(d1 + d2, int64_t{1} << etat.bitsProfondeur);
  const int64_t capacite = (etat.capacite * static_cast<int64_t>(sinVitesse) * profondeur) >> (kBitsTaux + etat.bitsProfondeur);
  if (capacite > charge) {
    const int64_t dissous = (kDissolution * (capacite - charge)) >> kBitsTaux;
    terre -= dissous;
    charge += dissous;
  } else {
    const int64_t depose = (kDepot * (charge - capacite)) >> kBitsTaux;
    terre += depose;
    charge -= depose;
  }
  const std::size_t autre = static_cast<std::size_t>(1 - etat.courant);
  etat.terre[autre][i] = Ranger(terre);
  etat.sediment[autre][i] = Ranger(charge);
  etat.eau[autre][i] = Ranger((d2 * (kTauxUn - kEvaporation)) >> kBitsTaux);
}

// A band of rows, the border cells by the careful path and the others by the fast one.
template <void (*kBord)(TEtatErosion&, const Decalages&, int, int), void (*kDedans)(TEtatErosion&, const Decalages&, int, int)>
void Bande(TEtatErosion& etat, int premiere, int derniere) {
  const Decalages dec(etat.cote);
  const int dernier = etat.cote - 1;
  for (int r = premiere; r < derniere; ++r) {
    if (r == 0 || r == dernier || dernier < 2) {
      for (int c = 0; c <= dernier; ++c) kBord(etat, dec, r, c);
      continue;
    }
    kBord(etat, dec, r, 0);
    for (int c = 1; c < dernier; ++c) kDedans(etat, dec, r, c);
    kBord(etat, dec, r, dernier);
  }
}

}  // namespace

TEtatErosion::TEtatErosion(const CarreModifiable& carre, const TErosion& e, int echelle)
    : cote(carre.taille + 1),
      pluie(static_cast<int64_t>(e.pluie) * echelle * kUnite / 1000),
      talus(static_cast<int64_t>(e.talus) * kUnite),
      capacite(kCapacite * echelle) {
  // Twice the full depth, kProfondeurPleine times the scale (a power of two).
  bitsProfondeur = kBitsProfondeurPleine + 1;
  while ((1 << (bitsProfondeur - kBitsProfondeurPleine - 1)) < echelle) ++bitsProfondeur;
  const std::size_t n = Cellules();
  for (int k = 0; k < 2; ++k) {
    terre[k].assign(n, 0);
    eau[k].assign(n, 0);
    sediment[k].assign(n, 0);
  }
  for (auto& f : flux) f.assign(n, 0);
  concentration.assign(n, 0);
  eboulis.assign(n, 0);
  for (int r = 0; r < cote; ++r)
    for (int c = 0; c < cote; ++c)
      terre[0][static_cast<std::size_t>(r) * cote + c] =
          Ranger(static_cast<int64_t>(carre.cellules[r * carre.pas + c]) * kUnite);
}

void PasserTuyaux(TEtatErosion& etat, int premiere, int derniere) {
  Bande<Tuyaux<true>, Tuyaux<false>>(etat, premiere, derniere);
}

void PasserCellules(TEtatErosion& etat, int premiere, int derniere) {
  Bande<Cellule<true>, Cellule<false>>(etat, premiere, derniere);
}
