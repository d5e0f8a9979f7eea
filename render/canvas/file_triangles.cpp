// SPDX-License-Identifier: MIT
// The bands of held-back triangles, shared out among the worker threads.
#include "render/canvas/file_triangles.h"

#include <algorithm>

#include "render/canvas/equipe.h"
#include "render/canvas/raster_cible.h"
#include "render/canvas/raster_triangle.h"

namespace {

// Moving a point up by a band's first row (below 2^16) keeps it in int32.
constexpr int64_t kPlage = int64_t{1} << 30;

// Two bands a thread: the triangles of a landscape seldom spread evenly over
// the picture's rows, and the threads share out the bands as they finish.
// Every triangle across a band's edge is drawn once for each band it meets,
// so bands are not made thinner than a few small triangles.
int32_t HauteurBande(int32_t hauteur, int fils) {
  constexpr int32_t kRangeesMin = 32;
  const int32_t bandes = 2 * std::max(fils, 1);
  return std::max(kRangeesMin, (hauteur + bandes - 1) / bandes);
}

}  // namespace

TFileTriangles::TReglages TFileTriangles::Defaut() {
  return {int64_t{1} << 20, std::min(FilsMachine(), 8), 1 << 19, 0};
}

TFileTriangles::TReglages& TFileTriangles::Reglages() {
  static TReglages reglages = Defaut();
  return reglages;
}

bool TFileTriangles::Retenir(int32_t largeur, int32_t hauteur, const TPoint* p, TColor brosse, TColor plume,
                             TRect* zone) {
  const TReglages& r = Reglages();
  if (int64_t{largeur} * hauteur < r.pixelsMin) return false;
  for (int k = 0; k < 3; ++k) {
    if (p[k].x < -kPlage || p[k].x > kPlage || p[k].y < -kPlage || p[k].y > kPlage) return false;
  }
  const int32_t xMin = std::max({std::min({p[0].x, p[1].x, p[2].x}), 0});
  const int32_t yMin = std::max({std::min({p[0].y, p[1].y, p[2].y}), 0});
  const int32_t xMax = std::min(std::max({p[0].x, p[1].x, p[2].x}), largeur - 1);
  const int32_t yMax = std::min(std::max({p[0].y, p[1].y, p[2].y}), hauteur - 1);
  *zone = {xMin, yMin, xMax + 1, yMax + 1};
  if (zone->Vide()) return true;
  if (triangles_.empty()) {
    hauteurBande_ = r.rangees > 0 ? r.rangees : HauteurBande(hauteur, r.fils);
    bandes_ = (hauteur + hauteurBande_ - 1) / hauteurBande_;
    capacite_ = std::max(r.capacite, 1);
    fils_ = r.fils;
    // Kept from one drawing to the next: the room is taken once.
    triangles_.reserve(static_cast<size_t>(capacite_));
    blocs_.reserve(static_cast<size_t>(capacite_ / kBloc + 1));
  }
  if (triangles_.size() % kBloc == 0) blocs_.push_back({INT32_MAX, INT32_MIN});
  TBloc& bloc = blocs_.back();
  bloc.premiere = std::min(bloc.premiere, yMin / hauteurBande_);
  bloc.derniere = std::max(bloc.derniere, yMax / hauteurBande_);
  triangles_.push_back({{p[0], p[1], p[2]}, brosse, plume});
  return true;
}

void TFileTriangles::DessinerBande(TColor* pixels, int32_t largeur, int32_t hauteur, int32_t bande) const {
  const int32_t haut = bande * hauteurBande_;
  const int32_t rangees = std::min(hauteurBande_, hauteur - haut);
  TRect inutile = kRectRien;  // the changed area was taken as they came
  const TRasterCible cible{pixels + int64_t{haut} * largeur, largeur, rangees, &inutile};
  for (size_t b = 0; b < blocs_.size(); ++b) {
    if (bande < blocs_[b].premiere || bande > blocs_[b].derniere) continue;
    const size_t fin = std::min(triangles_.size(), (b + 1) * kBloc);
    for (size_t i = b * kBloc; i < fin; ++i) {
      const TTriangle& t = triangles_[i];
      // Rows within [haut, haut + rangees) once moved: a band-relative test.
      const uint32_t y0 = static_cast<uint32_t>(t.p[0].y - haut);
      const uint32_t y1 = static_cast<uint32_t>(t.p[1].y - haut);
      const uint32_t y2 = static_cast<uint32_t>(t.p[2].y - haut);
      const int32_t yMin = std::min({t.p[0].y, t.p[1].y, t.p[2].y});
      const int32_t yMax = std::max({t.p[0].y, t.p[1].y, t.p[2].y});
      if (yMax < haut || yMin >= haut + rangees) continue;
      const TPoint p[3] = {{t.p[0].x, static_cast<int32_t>(y0)}, {t.p[1].x, static_cast<int32_t>(y1)},
                           {t.p[2].x, static_cast<int32_t>(y2)}};
      DessinerTriangle(cible, p, t.brosse, t.plume);
    }
  }
}

void TFileTriangles::Dessiner(TColor* pixels, int32_t largeur, int32_t hauteur) {
  if (triangles_.empty()) return;
  // Forgotten however the drawing ends: a failed band leaves its error.
  struct TOubli {
    TFileTriangles& f;
    ~TOubli() {
      f.triangles_.clear();
      f.blocs_.clear();
    }
  } oubli{*this};
  Executer(bandes_, fils_, [&](int bande) { DessinerBande(pixels, largeur, hauteur, bande); });
}
