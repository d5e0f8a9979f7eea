// SPDX-License-Identifier: MIT
// The frame protocol shared by the five renderers.
#include "render/trame.h"

TTrame::TTrame(THoteDessin& hote) : hote_(hote) {
  bitmap_.Canvas.Brush.Color = clBlack;
  // Height first: each resize fills with the brush, so the frame starts black.
  bitmap_.SetHeight(hote_.HauteurImage());
  bitmap_.SetWidth(hote_.LargeurImage());
}

TTrame::~TTrame() {
  if (!presentee_) return;
  const bool commePresentee = zones_.empty() && bitmap_.Canvas.TakeChanged().Vide();
  hote_.Retirer(bitmap_, commePresentee);
}

void TTrame::Marquer(const TRect& zone) {
  const TRect r = Intersection(zone, {0, 0, bitmap_.Width(), bitmap_.Height()});
  if (!r.Vide()) zones_.push_back(r);
}

void TTrame::FinRangee() {
  const TRect dessine = bitmap_.Canvas.TakeChanged();
  if (!dessine.Vide()) zones_.push_back(dessine);
  presentee_ = true;
  hote_.Presenter(bitmap_, zones_);
  zones_.clear();
  hote_.TraiterMessages();
}
