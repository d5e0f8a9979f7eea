// SPDX-License-Identifier: MIT
// The window's erosion of each landscape it builds: its steps in the title, Del to stop.
#include <QString>

#include "fichiers/hauteurs.h"
#include "render/passe.h"
#include "terrain/erosion_altitudes.h"
#include "ui/princ.h"

TErosion TFprinc::EroderConstruction(const TErosion& e) {
  if (e.pas <= 0) return {};
  const uint64_t numero = constructions_;
  const QString titre = windowTitle();
  // Del sets Interrompu; a pass that ran before this construction may have
  // left it set.
  Interrompu = false;
  const bool faite = EroderAltitudes(e, ExecuteurEquipe(), [&](int pas) {
    setWindowTitle(titre + QStringLiteral(" — érosion %1/%2").arg(pas).arg(e.pas));
    TraiterMessages();
    return !Interrompu && numero == constructions_;
  });
  setWindowTitle(titre);
  return faite ? e : TErosion{};
}
