// SPDX-License-Identifier: MIT
// What changed in a picture and is still to be taken: one span of columns per row.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "render/canvas/rectangle.h"

// Rectangles added one by one, kept as the union of each row's columns: a
// row's span never exceeds the picture, however many overlapping rectangles
// (a strip's box, at a large zoom most of the picture, strip after strip)
// were added, so taking them all costs at most one picture.
class TEtenduesLignes {
 public:
  // Nothing pending, over rows 0 .. hauteur - 1.
  void Dimensionner(int hauteur) {
    spans_.assign(static_cast<size_t>(std::max(hauteur, 0)), kAucune);
    haut_ = INT32_MAX;
    bas_ = INT32_MIN;
  }

  // r lies within the picture.
  void Ajouter(const TRect& r) {
    if (r.Vide()) return;
    for (int32_t y = r.Top; y < r.Bottom; ++y) {
      Span& s = spans_[static_cast<size_t>(y)];
      s.debut = std::min(s.debut, r.Left);
      s.fin = std::max(s.fin, r.Right);
    }
    haut_ = std::min(haut_, r.Top);
    bas_ = std::max(bas_, r.Bottom);
  }

  bool Vide() const { return bas_ <= haut_; }

  // f(y, debut, fin) for each row with something pending, top to bottom;
  // then nothing is.
  template <class F>
  void Prendre(F&& f) {
    PrendreRangees(haut_, bas_, f);
    haut_ = INT32_MAX;
    bas_ = INT32_MIN;
  }

  // Prendre, the rows cut into slices of `rangees`: executer(n, tache) runs
  // tache(0) .. tache(n - 1), each the slice's rows top to bottom; the slices
  // share no row, so they may run at once on several threads.
  template <class E, class F>
  void PrendreEnTranches(int32_t rangees, E&& executer, F&& f) {
    const int32_t haut = haut_, bas = bas_;
    if (bas > haut) {
      const int n = static_cast<int>((int64_t{bas} - haut + rangees - 1) / rangees);
      executer(n, [&, haut, bas, rangees](int i) {
        const int32_t de = haut + i * rangees;
        PrendreRangees(de, std::min(bas, de + rangees), f);
      });
    }
    haut_ = INT32_MAX;
    bas_ = INT32_MIN;
  }

  void Oublier() {
    Prendre([](int32_t, int32_t, int32_t) {});
  }

 private:
  // f(y, debut, fin) for each row of de .. a - 1 with something pending; those rows then hold nothing.
  template <class F>
  void PrendreRangees(int32_t de, int32_t a, F& f) {
    for (int32_t y = de; y < a; ++y) {
      Span& s = spans_[static_cast<size_t>(y)];
      if (s.debut < s.fin) f(y, s.debut, s.fin);
      s = kAucune;
    }
  }

  struct Span {
    int32_t debut;
    int32_t fin;
  };
  static constexpr Span kAucune{INT32_MAX, INT32_MIN};
  std::vector<Span> spans_;
  int32_t haut_ = INT32_MAX;  // rows haut_ .. bas_ - 1 may hold spans
  int32_t bas_ = INT32_MIN;
};
