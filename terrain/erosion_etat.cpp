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

// The four neighbours of a cell: the step to each in the arrays, whether it
// lies inside the grid, and the pipe of that neighbour that points back.
struct Voisins {
  std::ptrdiff_t decalage[4];
  bool present[4];

  Voisins(int r, int c, int cote) {
    decalage[kGauche] = -1;
    decalage[kDroite] = 1;
    decalage[kHaut] = -cote;
    decalage[kBas] = cote;
    present[kGauche] = c > 0;
    present[kDroite] = c < cote - 1;
    present[kHaut] = r > 0;
    present[kBas] = r < cote - 1;
  }
};
constexpr int kOppose[4] = {kDroite, kGauche, kBas, kHaut};

// Scree looks at all eight neighbours, so that no slope is left steep along
// a diagonal (four would leave the ground in ridges along the rows and the
// columns): the four sides, then the four corners.
struct Alentours {
  std::ptrdiff_t decalage[8];
  bool present[8];

  Alentours(int r, int c, int cote) {
    const int dr[8] = {0, 0, -1, 1, -1, -1, 1, 1}, dc[8] = {-1, 1, 0, 0, -1, 1, -1, 1};
    for (int k = 0; k < 8; ++k) {
      decalage[k] = static_cast<std::ptrdiff_t>(dr[k]) * cote + dc[k];
      present[k] = r + dr[k] >= 0 && r + dr[k] < cote && c + dc[k] >= 0 && c + dc[k] < cote;
    }
  }
};

// The slope from a height down to a neighbour's, per grid step: a corner is
// sqrt(2) steps away, and 46341 / 2^16 is 1 / sqrt(2) to 6 parts in a million.
// One expression for the cell that gives and the one that takes.
inline int64_t Pente(int32_t de, int32_t vers, int k) {
  const int64_t chute = static_cast<int64_t>(de) - vers;
  return k < 4 ? chute : (chute * 46341) >> 16;
}

// The sediment that the outflow f takes from a cell holding s in d1 of
// water: the outflow's share of the water. Sender and receiver both count
// it with this one expression, so what leaves one cell is what the other
// gains to the last unit.
inline int64_t SedimentEmporte(int64_t s, int64_t f, int64_t d1) { return d1 > 0 ? s * f / d1 : 0; }

// The scree a cell of share `part` sends down a drop: the same on both sides.
inline int64_t Eboulement(uint32_t part, int64_t chute) { return (static_cast<int64_t>(part) * chute) >> kBitsEboulis; }

// |w| / profondeur in 2^-kBits cells a step, at most kVitesseMax.
inline int64_t Vitesse(int64_t w, int64_t profondeur) {
  if (profondeur <= 0) return 0;
  const int64_t v = (std::abs(w) << kBits) / profondeur;
  return std::min(v, kVitesseMax);
}

}  // namespace

TEtatErosion::TEtatErosion(const CarreModifiable& carre, const TErosion& e, int echelle)
    : cote(carre.taille + 1),
      pluie(static_cast<int64_t>(e.pluie) * echelle * kUnite / 1000),
      talus(static_cast<int64_t>(e.talus) * kUnite),
      capacite(kCapacite * echelle),
      profondeurPleine(kProfondeurPleine * echelle) {
  const std::size_t n = Cellules();
  for (int k = 0; k < 2; ++k) {
    terre[k].assign(n, 0);
    eau[k].assign(n, 0);
    sediment[k].assign(n, 0);
  }
  for (auto& f : flux) f.assign(n, 0);
  eboulis.assign(n, 0);
  for (int r = 0; r < cote; ++r)
    for (int c = 0; c < cote; ++c)
      terre[0][static_cast<std::size_t>(r) * cote + c] =
          Ranger(static_cast<int64_t>(carre.cellules[r * carre.pas + c]) * kUnite);
}

void PasserTuyaux(TEtatErosion& etat, int premiere, int derniere) {
  const int32_t* const b = etat.terre[etat.courant].data();
  const int32_t* const d = etat.eau[etat.courant].data();
  for (int r = premiere; r < derniere; ++r)
    for (int c = 0; c < etat.cote; ++c) {
      const std::size_t i = static_cast<std::size_t>(r) * etat.cote + c;
      const Voisins v(r, c, etat.cote);
      const int64_t d1 = d[i] + etat.pluie;
      const int64_t surface = b[i] + d1;
      int64_t f[4] = {0, 0, 0, 0};
      int64_t sortie = 0;
      int64_t chuteMax = 0, chutes = 0;
      for (int k = 0; k < 4; ++k) {
        if (!v.present[k]) continue;
        const std::size_t n = i + v.decalage[k];
        const int64_t chute = surface - (b[n] + d[n] + etat.pluie);
        f[k] = std::max<int64_t>(0, etat.flux[k][i] + ((kTauxTuyau * chute) >> kBitsTaux));
        sortie += f[k];
      }
      const Alentours a(r, c, etat.cote);
      for (int k = 0; k < 8; ++k) {
        if (!a.present[k]) continue;
        const int64_t pente = Pente(b[i], b[i + a.decalage[k]], k);
        if (pente > etat.talus) {
          chutes += pente;
          chuteMax = std::max(chuteMax, pente);
        }
      }
      // No cell gives more than it holds: the outflows are scaled down to
      // the water there, each rounded down, so their sum stays below it.
      if (sortie > d1)
        for (int64_t& x : f) x = static_cast<int64_t>(static_cast<__int128>(x) * d1 / sortie);
      for (int k = 0; k < 4; ++k) etat.flux[k][i] = Ranger(f[k]);
      // (chuteMax - talus) < chutes, so the share is below kPartEboulis.
      etat.eboulis[i] = chutes > 0 ? static_cast<uint32_t>((chuteMax - etat.talus) * kPartEboulis / chutes) : 0;
    }
}

void PasserCellules(TEtatErosion& etat, int premiere, int derniere) {
  const int cote = etat.cote;
  const int32_t* const b = etat.terre[etat.courant].data();
  const int32_t* const d = etat.eau[etat.courant].data();
  const int32_t* const s = etat.sediment[etat.courant].data();
  int32_t* const bNouveau = etat.terre[1 - etat.courant].data();
  int32_t* const dNouveau = etat.eau[1 - etat.courant].data();
  int32_t* const sNouveau = etat.sediment[1 - etat.courant].data();
  const int32_t* const fl[4] = {etat.flux[0].data(), etat.flux[1].data(), etat.flux[2].data(), etat.flux[3].data()};
  for (int r = premiere; r < derniere; ++r)
    for (int c = 0; c < cote; ++c) {
      const std::size_t i = static_cast<std::size_t>(r) * cote + c;
      const Voisins v(r, c, cote);
      const int64_t d1 = d[i] + etat.pluie;
      int64_t d2 = d1;
      int64_t charge = s[i];
      int64_t terre = b[i];
      for (int k = 0; k < 4; ++k) {
        d2 -= fl[k][i];
        charge -= SedimentEmporte(s[i], fl[k][i], d1);
        if (!v.present[k]) continue;
        const std::size_t n = i + v.decalage[k];
        const int64_t venu = fl[kOppose[k]][n];
        d2 += venu;
        charge += SedimentEmporte(s[n], venu, d[n] + etat.pluie);
      }
      const Alentours a(r, c, cote);
      for (int k = 0; k < 8; ++k) {
        if (!a.present[k]) continue;
        const std::size_t n = i + a.decalage[k];
        const int64_t pente = Pente(b[i], b[n], k), monte = Pente(b[n], b[i], k);
        if (pente > etat.talus) terre -= Eboulement(etat.eboulis[i], pente);
        if (monte > etat.talus) terre += Eboulement(etat.eboulis[n], monte);
      }
      // The water's speed through the cell: what crossed it in each
      // direction (twice the mean of its two sides) over twice its mean depth.
      const int64_t wx = (v.present[kGauche] ? fl[kDroite][i - 1] : 0) - fl[kGauche][i] + fl[kDroite][i] -
                         (v.present[kDroite] ? fl[kGauche][i + 1] : 0);
      const int64_t wy = (v.present[kHaut] ? fl[kBas][i - cote] : 0) - fl[kHaut][i] + fl[kBas][i] -
                         (v.present[kBas] ? fl[kHaut][i + cote] : 0);
      const uint64_t u = static_cast<uint64_t>(Vitesse(wx, d1 + d2)), w = static_cast<uint64_t>(Vitesse(wy, d1 + d2));
      const uint64_t vitesse2 = u * u + w * w;
      // The slope from the neighbours on either side (one-sided at an edge):
      // gx = Gx / 2, and sin^2 = g^2 / (1 + g^2) = G^2 / (4 + G^2).
      const int64_t gx = static_cast<int64_t>(b[v.present[kDroite] ? i + 1 : i]) - b[v.present[kGauche] ? i - 1 : i];
      const int64_t gy =
          static_cast<int64_t>(b[v.present[kBas] ? i + cote : i]) - b[v.present[kHaut] ? i - cote : i];
      const unsigned __int128 ax = static_cast<uint64_t>(std::abs(gx)), ay = static_cast<uint64_t>(std::abs(gy));
      const unsigned __int128 g2 = ax * ax + ay * ay;
      const unsigned __int128 un4 = static_cast<unsigned __int128>(4) << (2 * kBits);
      const uint64_t sinVitesse = RacineEntiere(static_cast<uint64_t>(vitesse2 * g2 / (un4 + g2)));
      // d1 + d2 is twice the mean depth; sinVitesse < 2^13, capacite < 2^19
      // and the depth below 2^33: the product stays below 2^65 / 2, in 128 bits.
      const int64_t profondeur = std::min(d1 + d2, 2 * etat.profondeurPleine);
      const int64_t capacite = static_cast<int64_t>(static_cast<__int128>(etat.capacite) * static_cast<int64_t>(sinVitesse) *
                                                    profondeur / (2 * etat.profondeurPleine) >> kBitsTaux);
      if (capacite > charge) {
        const int64_t dissous = (kDissolution * (capacite - charge)) >> kBitsTaux;
        terre -= dissous;
        charge += dissous;
      } else {
        const int64_t depose = (kDepot * (charge - capacite)) >> kBitsTaux;
        terre += depose;
        charge -= depose;
      }
      bNouveau[i] = Ranger(terre);
      sNouveau[i] = Ranger(charge);
      dNouveau[i] = Ranger((d2 * (kTauxUn - kEvaporation)) >> kBitsTaux);
    }
}
