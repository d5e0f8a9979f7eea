// SPDX-License-Identifier: MIT
// Triangles held back on a large bitmap, then drawn band by band on several threads.
#pragma once

#include <cstdint>
#include <vector>

#include "render/canvas/couleur.h"
#include "render/canvas/rectangle.h"

// A large picture's triangles are drawn on several threads: held back as
// they come, then drawn band of rows by band of rows, each band on one thread
// and in the order the triangles came. A triangle drawn into a band is the
// same triangle moved up by the band's first row and clipped to the band's
// rows: the rasterisers' rules depend on differences of coordinates only and
// clip exactly, so every pixel ends as the triangles drawn in order leave
// it. Consecutive triangles lie close together on the picture, so a pass's
// worth is held back before the bands share out the work evenly.
class TFileTriangles {
 public:
  // Where triangles are held back, and on how many threads they are drawn.
  // Tests lower the size to reach small bitmaps.
  struct TReglages {
    int64_t pixelsMin;  // bitmaps of fewer pixels draw at once
    int fils;           // threads for the bands, 1: the caller's only
    int capacite;       // triangles held back at most: a whole pass's
    int rangees;        // rows a band, 0: by the bitmap's height and the threads
  };
  static TReglages Defaut();
  static TReglages& Reglages();

  bool Vide() const { return triangles_.empty(); }

  // Holds back the triangle p (brush and pen colours) for a bitmap of
  // largeur x hauteur pixels, or says it must be drawn now (false): a small
  // bitmap, or coordinates too far out to move by a band. *zone is then the
  // triangle's box clipped to the bitmap (empty when wholly outside: nothing
  // to draw, nothing held back).
  bool Retenir(int32_t largeur, int32_t hauteur, const TPoint* p, TColor brosse, TColor plume, TRect* zone);
  bool Pleine() const { return static_cast<int>(triangles_.size()) >= capacite_; }

  // Draws every triangle held back into the bitmap, then forgets them.
  void Dessiner(TColor* pixels, int32_t largeur, int32_t hauteur);

 private:
  struct TTriangle {
    TPoint p[3];
    TColor brosse;
    TColor plume;
  };
  // The bands that the triangles of a block of kBloc meet, first and last:
  // a band looks only at the blocks that meet it.
  static constexpr int kBloc = 256;
  struct TBloc {
    int32_t premiere;
    int32_t derniere;
  };
  void DessinerBande(TColor* pixels, int32_t largeur, int32_t hauteur, int32_t bande) const;

  std::vector<TTriangle> triangles_;
  std::vector<TBloc> blocs_;
  int32_t hauteurBande_ = 0;  // for the triangles held now
  int32_t bandes_ = 0;
  int capacite_ = 0;
  int fils_ = 1;
};
