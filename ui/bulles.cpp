// SPDX-License-Identifier: MIT
// The tooltips of the dialogs' fields, their ranges read from the shared
// table of bounds so that they never disagree with the fields.
#include "ui/bulles.h"

#include <QCoreApplication>

#include "render/champs.h"
#include "ui/optquelvan.h"
#include "ui/optvue.h"

namespace {

// Builds each field's tooltip from a translated description plus the range and starting value held
// in its TChamp, and sets it on the dialogs' widgets. The two public functions each serve one
// dialog, whose fields must already exist. Grossissement and Reg have their text written out in
// full instead of going through Bulle.
QString Tr(const char* texte) { return QCoreApplication::translate("Bulles", texte); }

// "what it does — from MIN to MAX, INITIAL at first"; unbounded fields take
// any whole number.
QString Bulle(const char* quoi, const TChamp& c) {
  // Bounds of 0 and 0 mean a free field; 1 and 9 would give "de 1 à 9".
  const QString etendue = c.min == 0 && c.max == 0
                              ? QCoreApplication::translate("Bulles", "tout nombre entier")
                              : QCoreApplication::translate("Bulles", "de %1 à %2").arg(c.min).arg(c.max);
  // The first arg fills %1 and %2 in one go; the second takes the lowest marker left, %3, so the
  // number has to come last.
  return QCoreApplication::translate("Bulles", "%1 — %2, %3 au départ").arg(Tr(quoi), etendue).arg(c.initial);
}

}  // namespace

void BullesQuelvan(TFOPTquelvan& d) {
  // QT_TRANSLATE_NOOP only marks the text for extraction; the translation happens in Tr, under the
  // same "Bulles" context.
  d.Numero->setToolTip(Bulle(QT_TRANSLATE_NOOP("Bulles", "Le numéro du quelvan : chaque nombre donne son paysage"),
                             champs::kNumero));
  d.Iter->setToolTip(Bulle(QT_TRANSLATE_NOOP("Bulles", "Définition du quelvan : 2^n + 1 points de côté"), champs::kIter));
  d.Altitude->setToolTip(Bulle(QT_TRANSLATE_NOOP("Bulles", "Taux de diminution de la différence d'altitude"),
                               champs::kAltitude));
}

void BullesVue(TFOPTvue& d) {
  d.Azimut->setToolTip(Bulle(QT_TRANSLATE_NOOP("Bulles", "Direction du regard, en degrés"), champs::kAzimut));
  d.Elevation->setToolTip(Bulle(QT_TRANSLATE_NOOP("Bulles", "Hauteur du regard au-dessus de l'horizon, en degrés"),
                                champs::kElevation));
  // For 7 iterations the automatic value is 240 / 128 × 1.5 = 2.8125.
  d.Grossissement->setToolTip(
      QCoreApplication::translate("Bulles", "Grossissement de l'image, un nombre réel strictement positif ; automatique : 240 / 2^itérations × 1,5"));
  d.NiveauMer->setToolTip(Bulle(QT_TRANSLATE_NOOP("Bulles", "Altitude de la mer"), champs::kNiveauMer));
  d.Reg->setToolTip(QCoreApplication::translate("Bulles", "Taille des mailles du réseau — de 1 au nombre d'itérations du quelvan, ce nombre au départ"));
  d.Lazimut->setToolTip(Bulle(QT_TRANSLATE_NOOP("Bulles", "Direction d'où vient la lumière, en degrés"), champs::kLazimut));
  d.Lelevation->setToolTip(
      Bulle(QT_TRANSLATE_NOOP("Bulles", "Hauteur de la lumière au-dessus de l'horizon, en degrés"), champs::kLelevation));
}
