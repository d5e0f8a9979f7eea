// SPDX-License-Identifier: MIT
// Erosion of Altitudes with its built heights kept for refinements.
#include "terrain/erosion_altitudes.h"

#include <cstring>
#include <vector>

#include "terrain/grille.h"

namespace {

TGrille AltitudesConstruites;
bool Erodees = false;

}  // namespace

bool EroderAltitudes(const TErosion& e, const TExecuteur& executer, const std::function<bool(int)>& suivre) {
  if (e.pas <= 0) return true;
  if (!Erodees) std::memcpy(AltitudesConstruites, Altitudes, sizeof Altitudes);
  // Always from the built heights, so that the eroded landscape depends only
  // on them and on e, whatever was eroded before.
  std::vector<float> travail(&AltitudesConstruites[0][0], &AltitudesConstruites[0][0] + kCoteGrille * kCoteGrille);
  if (!Eroder({travail.data(), Taille, kCoteGrille}, e, 1, executer, suivre)) return false;
  std::memcpy(Altitudes, travail.data(), sizeof Altitudes);
  Erodees = true;
  return true;
}

CarreHauteurs CarreConstruit() {
  return Erodees ? CarreHauteurs{&AltitudesConstruites[0][0], Taille, kCoteGrille} : CarreAltitudes();
}

void OublierAltitudesConstruites() { Erodees = false; }

TAltitudesConstruites GarderAltitudesConstruites() {
  if (!Erodees) return {};
  return {true, std::vector<float>(&AltitudesConstruites[0][0], &AltitudesConstruites[0][0] + kCoteGrille * kCoteGrille)};
}

void RendreAltitudesConstruites(const TAltitudesConstruites& gardees) {
  Erodees = gardees.erodees;
  if (Erodees) std::memcpy(AltitudesConstruites, gardees.hauteurs.data(), sizeof AltitudesConstruites);
}
