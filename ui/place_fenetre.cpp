// SPDX-License-Identifier: MIT
// The window's place on its screen and the picture's smallest size.
#include <QFrame>
#include <QLayout>
#include <QScreen>
#include <algorithm>

#include "ui/princ.h"

namespace {
// The smallest picture a user can shrink the window to (a file opened may
// ask for a smaller one: the window then takes that).
constexpr QSize kImageMin(240, 180);
}  // namespace

void TFprinc::Contenir() {
  const QScreen* ecran = screen();
  if (!ecran) return;
  const QRect dispo = ecran->availableGeometry();
  // The frame the window manager adds, known once the window is mapped.
  const QSize cadre = frameGeometry().size() - size();
  const QSize taille = size().boundedTo(dispo.size() - cadre).expandedTo(minimumSizeHint());
  if (taille != size()) resize(taille);
  const QSize tout = taille + cadre;
  const QPoint coin(std::clamp(frameGeometry().left(), dispo.left(), std::max(dispo.left(), dispo.right() + 1 - tout.width())),
                    std::clamp(frameGeometry().top(), dispo.top(), std::max(dispo.top(), dispo.bottom() + 1 - tout.height())));
  if (coin != frameGeometry().topLeft()) move(coin);
}

void TFprinc::ImageAuPlus(QSize taille) {
  IMG->setMinimumSize(kImageMin.boundedTo(taille));
  // The window's own smallest size follows, from the panel's layout out.
  for (QLayout* l : {Panel1->layout(), layout()})
    if (l) l->activate();
}
