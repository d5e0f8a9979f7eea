// The frame protocol shared by the five renderers.
#include "render/trame.h"

TTrame::TTrame(HoteDessin& hote) : hote_(hote) {
  bitmap_.Canvas.Brush.Color = clBlack;
  // Height first: each resize fills with the brush, so the frame starts black.
  hauteur_ = hote_.HauteurImage();
  bitmap_.SetHeight(hauteur_);
  largeur_ = hote_.LargeurImage();
  bitmap_.SetWidth(largeur_);
}

void TTrame::FinRangee() {
  hote_.Presenter(bitmap_, bitmap_.PrendreModifie());
  hote_.TraiterMessages();
}
