// SPDX-License-Identifier: MIT
// What is on show, said in the window's title: the landscape, the zoom in
// use, the renderer, and whether the drawing was cut short.
#pragma once

#include <QString>

#include "fichiers/description.h"

// "Quelvan 3D — n° 1 · 7 itérations · altitude 70 · grossissement 2,8125 ·
// triangles", then " · interrompu" for a picture whose pass was stopped;
// the zoom written with separateur.
QString LigneEtat(const TDescription& image, bool interrompue, char separateur);
