// SPDX-License-Identifier: MIT
// What is on show, said in the window's title.
#include "ui/ligne_etat.h"

#include <QCoreApplication>

#include "render/exact/erreur.h"
#include "render/exact/str_to_float.h"
#include "render/passe.h"
#include "ui/parametres_passe.h"

namespace {

// Words a picture's description as the window's title: LigneEtat fills one translated sentence
// with the landscape's numbers, the zoom and the drawing kind, where map mode takes precedence
// over the drawing mode. The dialogs' fields are not read here, only the description given.
QString Rendu(const OptionsVue& v) {
  if (!v.modeQuelvan) return QCoreApplication::translate("Etat", "carte");
  switch (v.dessin) {
    case TModeDessin::Triangles: return QCoreApplication::translate("Etat", "triangles");
    case TModeDessin::Points: return QCoreApplication::translate("Etat", "points");
    case TModeDessin::Lignes: return QCoreApplication::translate("Etat", "lignes");
    case TModeDessin::Auto: break;
  }
  return QCoreApplication::translate("Etat", "automatique");
}

QString Zoom(const TDescription& l, char separateur) {
  if (l.vue.zoomAutomatique)
    return QString::fromStdString(
        TexteReel(GrossissementAutomatique(static_cast<uint8_t>(l.quelvan.iter)), separateur));
  // The recorded text is read with a point and written again with the caller's separator.
  try {
    return QString::fromStdString(TexteReel(StrToFloat(l.vue.grossissement, '.'), separateur));
  } catch (const EErreur&) {
    // A text that does not read as a number is shown as recorded, so the title is still built.
    return QString::fromStdString(l.vue.grossissement);
  }
}

}  // namespace

QString LigneEtat(const TDescription& image, bool interrompue, char separateur) {
  const ValeursQuelvan& q = image.quelvan;
  // Zoom and drawing kind go in through one call, so a percent sign in a recorded zoom is not
  // taken for a placeholder.
  QString t = QCoreApplication::translate("Etat", "Quelvan 3D — n° %1 · %2 itérations · altitude %3 · grossissement %4 · %5")
                  .arg(q.numero)
                  .arg(q.iter)
                  .arg(q.altitude)
                  .arg(Zoom(image, separateur), Rendu(image.vue));
  if (interrompue) t += QCoreApplication::translate("Etat", " · interrompu");
  return t;
}
