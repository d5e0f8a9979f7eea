// SPDX-License-Identifier: MIT
// The canvas at the triangle renderer's load: many tiny triangles and lines.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "render/canvas/bitmap.h"

namespace {

constexpr int kLargeur = 591;
constexpr int kHauteur = 441;
constexpr int kTriangles = 524288;  // a 512 x 512 grid at regularity 9

// A fixed sequence, so every run draws the same list.
uint64_t Suivant(uint64_t& etat) {
  uint64_t z = (etat += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

int32_t Entre(uint64_t& etat, int32_t bas, int32_t haut) {
  return bas + static_cast<int32_t>(Suivant(etat) % static_cast<uint64_t>(haut - bas + 1));
}

// Triangles of a pixel or a few, many of them degenerate, a few off the edge.
std::vector<TPoint> PetitsTriangles(int32_t ecart) {
  uint64_t etat = 7;
  std::vector<TPoint> p(3 * kTriangles);
  for (int i = 0; i < kTriangles; ++i) {
    const int32_t x = Entre(etat, -4, kLargeur + 3), y = Entre(etat, -4, kHauteur + 3);
    for (int k = 0; k < 3; ++k) {
      p[3 * i + k] = {x + Entre(etat, -ecart, ecart), y + Entre(etat, -ecart, ecart)};
    }
  }
  return p;
}

// The mesh of a landscape seen from above and tilted: cells of about 0.7 x 0.35
// pixels, two triangles each, drawn row after row as the renderer does.
std::vector<TPoint> Maille() {
  uint64_t etat = 11;
  std::vector<TPoint> p;
  p.reserve(3 * kTriangles);
  auto point = [&](int i, int j) {
    const int32_t relief = Entre(etat, -1, 1);
    return TPoint{static_cast<int32_t>(115 + (i * 7) / 10),
                  static_cast<int32_t>(130 + (j * 35) / 100 + relief)};
  };
  for (int j = 1; j <= 512; ++j) {
    for (int i = 1; i <= 512; ++i) {
      const TPoint p1 = point(i, j), p2 = point(i - 1, j), p3 = point(i, j - 1),
                   p4 = point(i - 1, j - 1);
      p.insert(p.end(), {p1, p2, p4, p1, p3, p4});
    }
  }
  return p;
}

// The same mesh seen large, as on a 4K poster: cells of about 7 x 4 pixels.
std::vector<TPoint> GrandeMaille() {
  uint64_t etat = 13;
  std::vector<TPoint> p;
  p.reserve(3 * kTriangles);
  auto point = [&](int i, int j) {
    return TPoint{128 + 7 * i + Entre(etat, -1, 1), 56 + 4 * j + Entre(etat, -3, 3)};
  };
  for (int j = 1; j <= 512; ++j) {
    for (int i = 1; i <= 512; ++i) {
      const TPoint p1 = point(i, j), p2 = point(i - 1, j), p3 = point(i, j - 1), p4 = point(i - 1, j - 1);
      p.insert(p.end(), {p1, p2, p4, p1, p3, p4});
    }
  }
  return p;
}

void DessinerTous(benchmark::State& state, const std::vector<TPoint>& p, int largeur = kLargeur,
                  int hauteur = kHauteur) {
  TBitmap b;
  b.Canvas.Brush.Color = clBlack;
  b.SetHeight(hauteur);
  b.SetWidth(largeur);
  const int n = static_cast<int>(p.size() / 3);
  for (auto _ : state) {
    for (int i = 0; i < n; ++i) {
      const TColor c = static_cast<TColor>(i & 0xFF) * 256u;
      b.Canvas.Pen.Color = c;
      b.Canvas.Brush.Color = c;
      b.Canvas.Polygon(&p[3 * i], 3);
    }
    benchmark::DoNotOptimize(b.Pixels());
    b.Canvas.TakeChanged();
  }
  state.counters["par_triangle"] =
      benchmark::Counter(n, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

}  // namespace

static void BM_PetitsTriangles(benchmark::State& state) {
  DessinerTous(state, PetitsTriangles(static_cast<int32_t>(state.range(0))));
}
BENCHMARK(BM_PetitsTriangles)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);

static void BM_MailleTriangles(benchmark::State& state) { DessinerTous(state, Maille()); }
BENCHMARK(BM_MailleTriangles)->Unit(benchmark::kMillisecond);

// The poster's load on a 3840 x 2160 bitmap: held back and drawn by bands on
// the worker threads (1), or each at once on the caller's (0).
static void BM_GrandeMaille(benchmark::State& state) {
  const TFileTriangles::TReglages avant = TFileTriangles::Reglages();
  if (state.range(0) == 0) TFileTriangles::Reglages().fils = 1;
  DessinerTous(state, GrandeMaille(), 3840, 2160);
  TFileTriangles::Reglages() = avant;
}
BENCHMARK(BM_GrandeMaille)->ArgName("retenus")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Lines of 1 to 3 pixels, as a polyline.
static void BM_LignesCourtes(benchmark::State& state) {
  uint64_t etat = 5;
  std::vector<TPoint> p(kTriangles);
  TPoint q{kLargeur / 2, kHauteur / 2};
  for (TPoint& r : p) {
    q = {std::clamp(q.x + Entre(etat, -3, 3), 0, kLargeur - 1),
         std::clamp(q.y + Entre(etat, -3, 3), 0, kHauteur - 1)};
    r = q;
  }
  TBitmap b;
  b.SetHeight(kHauteur);
  b.SetWidth(kLargeur);
  b.Canvas.Pen.Color = clGreen;
  for (auto _ : state) {
    b.Canvas.MoveTo(p[0].x, p[0].y);
    for (const TPoint& r : p) b.Canvas.LineTo(r.x, r.y);
    benchmark::DoNotOptimize(b.Pixels());
  }
  state.counters["par_ligne"] = benchmark::Counter(
      static_cast<double>(p.size()),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_LignesCourtes)->Unit(benchmark::kMillisecond);

// A line from -2^28 to +2^28 costs its visible pixels only.
static void BM_LigneImmense(benchmark::State& state) {
  TBitmap b;
  b.SetHeight(kHauteur);
  b.SetWidth(kLargeur);
  for (auto _ : state) {
    b.Canvas.MoveTo(-(1 << 28), -(1 << 28) + 7);
    b.Canvas.LineTo(1 << 28, 1 << 28);
    benchmark::DoNotOptimize(b.Pixels());
  }
}
BENCHMARK(BM_LigneImmense);
