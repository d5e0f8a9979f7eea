// SPDX-License-Identifier: MIT
// The render pass and the five renderers, drawing through the frame protocol.
#pragma once

#include <cstdint>

#include "render/exact/etendu.h"
#include "render/facette.h"
#include "render/hote_dessin.h"
#include "render/source_vue.h"

// Stops a running pass after its current row; cleared by every pass.
extern bool Interrompu;

// The projected size d of one mesh step at the centre of the landscape, from
// which the automatic mode picks triangles (d > 1) or points. The screen
// coordinates of its two ends are whole numbers kept at their full value, so
// that no zoom, however large, makes a far point look near.
struct TTailleProjetee {
  Etendu x1, y1, x2, y2;
  float d = 0;
};
TTailleProjetee TailleProjetee(int16_t h, int16_t s, float z);

// The automatic zoom for a dialog iteration count n: 240 / 2^n * 1.5.
float GrossissementAutomatique(uint8_t n);

class TRendu {
 public:
  TRendu(TSourceVue& source, THoteDessin& hote) : source_(source), hote_(hote) {}

  // One whole pass: zoom, size test, Lumiere, PreparerSurface, renderer.
  // Raises EErreur (zoom text no number, overflow) to the caller.
  void Dessiner();

  void DessinTriangles(int16_t reg, float azimut, float elevation, float g);
  void DessinTrianglesMer(int16_t reg, float azimut, float elevation, float g, float niveauMer);
  void DessinPoints(int16_t reg, float azimut, float elevation, float g, float niveauMer);
  void DessinLignes();
  void DessinCarte(int16_t reg, float z, float niveauMer);

  // From now on the triangle and point renderers append what they draw to
  // *journal (nullptr: nothing is kept).
  void Journaliser(TJournal* journal) { journal_ = journal; }

  // The colour range the map renderer used (none before it starts, and
  // for the other renderers), for the picture's file to record.
  const std::optional<TEtendueCarte>& EtendueCarteUtilisee() const { return etendueCarte_; }

 private:
  TSourceVue& source_;
  THoteDessin& hote_;
  TJournal* journal_ = nullptr;
  std::optional<TEtendueCarte> etendueCarte_;
};
