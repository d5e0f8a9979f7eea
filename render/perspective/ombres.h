// SPDX-License-Identifier: MIT
// The shades of a perspective pass: each facet shape shaded once per pair of height differences.
#pragma once

#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "render/exact/lumiere.h"
#include "render/exact/ombre.h"
#include "render/perspective/colonne.h"

// The shade of the facet through point ka of column a, kb of b and kc of c
// (row k * S each), in that order, without any memory: the whole-number form
// when the three rounded heights are known, the literal one otherwise.
inline uint8_t OmbreFacette(const TColonne& a, int ka, const TColonne& b, int kb, const TColonne& c, int kc,
                            int16_t S) {
  const int32_t ha = a.h[ka], hb = b.h[kb], hc = c.h[kc];
  if (ha != TColonne::kHorsEntier && hb != TColonne::kHorsEntier && hc != TColonne::kHorsEntier)
    return OmbreRapide({ka * S, a.Indice(), ha}, {kb * S, b.Indice(), hb}, {kc * S, c.Indice(), hc});
  auto vecteur = [S](const TColonne& col, int k) {
    return TVecteur{static_cast<float>(k * S), static_cast<float>(col.Indice()), std::nearbyint(col.surface[k])};
  };
  return Ombre(vecteur(a, ka), vecteur(b, kb), vecteur(c, kc));
}

// The shades of one pass, for the two triangles of a cell between an old
// edge column (bord) and a new one (milieu): P1 = bord[k - 1], P2 = bord[k],
// P3 = milieu[k - 1], P4 = milieu[k]. S and D are fixed for the pass, so a
// facet's shade depends only on its shape, the rounded height differences
// from its P1 and Lumiere: each small pair is shaded once. The memory lives
// for the pass; a nested pass has its own, and Verifier forgets everything
// when Lumiere changed meanwhile. Given its D, a pass keeps its memory for
// the next pass of the same thread with the same S, D and Lumiere (the
// shapes are the same facets then); a nested pass finds none kept, since
// the pass around it holds it.
class TOmbres {
 public:
  explicit TOmbres(int16_t S, int16_t D = 0) : S_(S), D_(D) {
    TGardees& g = Gardees();
    if (D != 0 && !g.connues.empty() && g.S == S && g.D == D && MemeLumiere(g.lumiere, Lumiere)) {
      connues_ = std::move(g.connues);
      g.connues.clear();
    } else {
      connues_.assign(2 * kCote * kCote, kInconnue);
    }
  }
  ~TOmbres() {
    if (D_ == 0 || connues_.empty()) return;
    TGardees& g = Gardees();
    g.S = S_;
    g.D = D_;
    g.lumiere = lumiere_;
    g.connues = std::move(connues_);
  }
  TOmbres(const TOmbres&) = delete;
  TOmbres& operator=(const TOmbres&) = delete;

  // The memory of the first triangle's shades, kCote x kCote: the entry
  // (i, j) holds the shade of the facet whose P2 and P4 stand i - kRayon and
  // j - kRayon above P1 (rounded heights), or kInconnue. Read as Triangle1
  // would for shapes it already knows; Triangle1 answers every other case.
  static constexpr int kRayon = 64;
  static constexpr int kCote = 2 * kRayon + 1;
  static constexpr uint16_t kInconnue = 0xFFFF;
  const uint16_t* ConnuesTriangle1() const { return connues_.data(); }

  // Ombre(P1, P2, P4), the cell's first triangle (the one the point renderer draws).
  uint8_t Triangle1(const TColonne& bord, const TColonne& milieu, int k) {
    return Memoriser(0, bord, k - 1, bord, k, milieu, k);
  }
  // Ombre(P1, P4, P3): this order turns the normal to the first one's side.
  uint8_t Triangle2(const TColonne& bord, const TColonne& milieu, int k) {
    return Memoriser(1, bord, k - 1, milieu, k, milieu, k - 1);
  }

  // Between strips: the light may have been recomputed by a nested pass.
  void Verifier() {
    if (MemeLumiere(lumiere_, Lumiere)) return;
    lumiere_ = Lumiere;
    std::fill(connues_.begin(), connues_.end(), kInconnue);
  }

 private:
  // The memory a pass left for the next one on its thread, and what it holds for.
  struct TGardees {
    int16_t S = 0, D = 0;
    TVecteur lumiere{};
    std::vector<uint16_t> connues;  // empty: none kept
  };
  static TGardees& Gardees() {
    thread_local TGardees gardees;
    return gardees;
  }
  static bool MemeLumiere(const TVecteur& a, const TVecteur& b) { return a.X == b.X && a.Y == b.Y && a.Z == b.Z; }

  uint8_t Memoriser(int forme, const TColonne& a, int ka, const TColonne& b, int kb, const TColonne& c, int kc) {
    const int32_t ha = a.h[ka];
    if (ha != TColonne::kHorsEntier) {
      // hb and hc need no test of their own: a rounded height lies within
      // +-2^24, so with hb = kHorsEntier = -2^31 the difference hb - ha +
      // kRayon taken modulo 2^32 lies within 2^31 + kRayon +- 2^24, far
      // beyond kCote, and the literal shade decides, as it must.
      const uint32_t i = static_cast<uint32_t>(b.h[kb]) - static_cast<uint32_t>(ha) + kRayon;
      const uint32_t j = static_cast<uint32_t>(c.h[kc]) - static_cast<uint32_t>(ha) + kRayon;
      if (i < kCote && j < kCote) {
        uint16_t& connue = connues_[(forme * kCote + i) * kCote + j];
        if (connue == kInconnue) connue = OmbreFacette(a, ka, b, kb, c, kc, S_);
        return static_cast<uint8_t>(connue);
      }
    }
    return OmbreFacette(a, ka, b, kb, c, kc, S_);
  }

  int16_t S_;
  int16_t D_;  // 0: nothing kept for the next pass
  std::vector<uint16_t> connues_;
  TVecteur lumiere_ = Lumiere;
};
