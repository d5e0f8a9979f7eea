// The render pass and the five renderers, drawing through the frame protocol.
#pragma once

#include <cstdint>

#include "render/source_vue.h"

// Stops a running pass after its current row; cleared by every pass.
extern bool Interrompu;

class TRendu {
 public:
  TRendu(SourceVue& source, HoteDessin& hote) : source_(source), hote_(hote) {}

  // One whole pass: zoom, size test, Lumiere, PreparerSurface, renderer.
  // Raises EErreur (zoom text no number, overflow) to the caller.
  void Dessiner();

  void DessinTriangles(int16_t reg, float azimut, float elevation, float g);
  void DessinTrianglesMer(int16_t reg, float azimut, float elevation, float g, float niveauMer);
  void DessinPoints(int16_t reg, float azimut, float elevation, float g, float niveauMer);
  void DessinLignes();
  void DessinCarte(int16_t reg, float z, float niveauMer);

 private:
  SourceVue& source_;
  HoteDessin& hote_;
};
