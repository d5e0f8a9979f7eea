// SPDX-License-Identifier: MIT
// Triangles held back on a large bitmap, drawn band by band on worker threads while the pass goes on.
#pragma once

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "equipe/equipe.h"
#include "render/canvas/couleur.h"
#include "render/canvas/memoire_large.h"
#include "render/canvas/rectangle.h"
#include "render/canvas/triangle_uni.h"

// A large picture's triangles are drawn on several threads: held back as
// they come, and drawn band of rows by band of rows, each band by one thread
// at a time and in the order the triangles came, while the caller goes on
// giving more. A triangle drawn into a band is the same triangle moved up by
// the band's first row and clipped to the band's rows: the rasterisers'
// rules depend on differences of coordinates only and clip exactly, so every
// pixel ends as the triangles drawn in order leave it.
class TFileTriangles {
 public:
  // Where triangles are held back, and on how many threads they are drawn.
  // Tests lower the size to reach small bitmaps.
  struct TReglages {
    int64_t pixelsMin;  // bitmaps of fewer pixels draw at once
    int fils;           // threads for the bands; 1 or less: none held back
    int capacite;       // triangles held back at most: a whole pass's
    int rangees;        // rows a band, 0: by the bitmap's height and the threads
    int essais;         // triangles of a bitmap drawn at once and measured first
    int64_t aireMin;    // the mean box they need (pixels) for the rest to be held back
  };
  static TReglages Defaut();
  static TReglages& Reglages();

  TFileTriangles() = default;
  TFileTriangles(const TFileTriangles&) = delete;
  TFileTriangles& operator=(const TFileTriangles&) = delete;
  ~TFileTriangles();  // draws what is held back (the pixels must still be there)

  bool Vide() const { return !travail_.EnCours(); }
  // Nothing will be held back until the bitmap takes a new size.
  bool Refuse() const { return etat_ == TEtat::Refus; }

  // Holds back the triangle p (brush and pen colours) for the bitmap
  // `pixels`, largeur x hauteur, or says it must be drawn now (false): a
  // small bitmap, coordinates too far out to move by a band, or the workers
  // busy with another bitmap. *zone is then the triangle's box clipped to the
  // bitmap (empty when wholly outside: nothing to draw, nothing held back).
  // The bitmap must keep its pixels and size until Dessiner, which comes by
  // itself once `capacite` are held.
  bool Retenir(TColor* pixels, int32_t largeur, int32_t hauteur, const TPoint* p, TColor brosse, TColor plume,
               TRect* zone);
  // Retenir(pixels, largeur, hauteur, t[i].p, t[i].couleur, t[i].couleur)
  // for i = 0, 1, ... until one is refused: returns how many were taken (the
  // next, if any, was refused and must be drawn now), their boxes widening
  // *zone.
  size_t RetenirUnis(TColor* pixels, int32_t largeur, int32_t hauteur, const TTriangleUni* t, size_t n,
                     TRect* zone);
  // Waits until every triangle held back is drawn, then forgets them; raises
  // the first error of the drawing.
  void Dessiner();

  // A bitmap of a new size: its triangles are looked at afresh, under the
  // rules then in force.
  void Recommencer() { etat_ = TEtat::Neuf; }

 private:
  struct TTriangle {
    TPoint p[3];
    TColor brosse;
    TColor plume;
  };
  // The rows that the triangles of a block meet, first and last: a band
  // looks only at the blocks that meet it.
  static constexpr size_t kBloc = 256;
  // The workers are woken every so many triangles: often enough to keep up,
  // seldom enough that waking costs nothing. A multiple of the block.
  static constexpr size_t kPublication = 4096;
  struct TBloc {
    int32_t haut;  // the rows its triangles meet, clipped to the bitmap
    int32_t bas;
  };
  // A band, drawn by one thread at a time: the first block it has not
  // looked at yet.
  struct alignas(64) TBande {  // a cache line each: the workers take them in turn
    std::atomic<bool> prise{false};
    size_t bloc = 0;
  };

  // Each coordinate within +-2^30: a band's first row (below 2^16) can move it.
  static bool DansPlage(const TPoint* p) {
    constexpr int64_t kPlage = int64_t{1} << 30;
    const auto dedans = [](int32_t v) { return static_cast<uint64_t>(int64_t{v} + kPlage) <= 2 * kPlage; };
    return dedans(p[0].x) & dedans(p[0].y) & dedans(p[1].x) & dedans(p[1].y) & dedans(p[2].x) & dedans(p[2].y);
  }
  // The box of p clipped to the bitmap, possibly empty.
  static TRect Boite(const TPoint* p, int32_t largeur, int32_t hauteur) {
    return {std::max({std::min({p[0].x, p[1].x, p[2].x}), 0}), std::max({std::min({p[0].y, p[1].y, p[2].y}), 0}),
            std::min(std::max({p[0].x, p[1].x, p[2].x}), largeur - 1) + 1,
            std::min(std::max({p[0].y, p[1].y, p[2].y}), hauteur - 1) + 1};
  }
  // Holds p back, its box not empty.
  void Ajouter(const TPoint* p, TColor brosse, TColor plume, const TRect& boite) {
    const size_t n = nombre_;
    TBloc& bloc = blocs_[n / kBloc];
    if (n % kBloc == 0) bloc = {INT32_MAX, INT32_MIN};
    bloc.haut = std::min(bloc.haut, boite.Top);
    bloc.bas = std::max(bloc.bas, boite.Bottom - 1);
    triangles_[n] = {{p[0], p[1], p[2]}, brosse, plume};
    nombre_ = n + 1;
    if ((n + 1) % kPublication == 0) Publier(false);
    if (n + 1 == capacite_) Dessiner();
  }
  // RetenirUnis's triangles from the first on, once the state holds them
  // back; stops at one out of range (returned count) or after the one that
  // published or filled the room.
  size_t RetenirSerie(int32_t largeur, int32_t hauteur, const TTriangleUni* t, size_t n, TRect* zone);
  // Gives `rendue` back (no workers using it any more) to be kept for the
  // next bitmap, and returns nothing; or, given nothing, returns the room
  // kept when it holds `capacite` triangles (already written), else nothing.
  static TTableauLarge<TTriangle> Echanger(TTableauLarge<TTriangle> rendue, size_t capacite);
  bool Commencer(TColor* pixels, int32_t largeur, int32_t hauteur, const TReglages& r);
  void Publier(bool dernier);
  void Ouvrier();
  void Avancer(int32_t bande, size_t publies, bool complet);
  void DessinerBlocs(int32_t bande, size_t premier, size_t fin, size_t publies) const;

  // Written by the caller only; the workers read the first `publies_`
  // triangles and their blocks, which never move: the room is taken at the
  // start, for `capacite` of them, and first written on every thread. The
  // workers read the pointers alone, apart from the counts the caller
  // changes at every triangle.
  alignas(64) TTableauLarge<TTriangle> triangles_;
  std::unique_ptr<TBloc[]> blocs_;
  size_t capacite_ = 0;
  alignas(64) size_t nombre_ = 0;  // triangles held back
  // The first triangles are drawn at once and their boxes measured: small
  // ones cost the caller more to hold back than to draw.
  enum class TEtat { Neuf, Essai, Refus, Retenu };
  TEtat etat_ = TEtat::Neuf;
  int essais_ = 0;
  int64_t aireEssais_ = 0;
  TColor* pixels_ = nullptr;
  int32_t largeur_ = 0;
  int32_t hauteur_ = 0;
  int32_t hauteurBande_ = 0;
  std::unique_ptr<TBande[]> bandes_;
  int32_t nombreBandes_ = 0;

  alignas(64) std::mutex mutex_;
  std::condition_variable nouveaux_;
  int attente_ = 0;  // workers waiting for triangles, under the lock
  bool reveil_ = false;  // one of them woken and not yet running, under the lock
  std::atomic<size_t> publies_{0};
  std::atomic<bool> complet_{false};
  TTravailDeFond travail_;
};
