// SPDX-License-Identifier: MIT
// The program's three windows.
#include "ui/fenetres.h"

#include "render/passe.h"
#include "ui/opterosion.h"
#include "ui/optquelvan.h"
#include "ui/parametres_passe.h"
#include "ui/optvue.h"
#include "ui/princ.h"

void CreerFenetres() {
  Fprinc = new TFprinc;
  FOPTvue = new TFOPTvue;
  FOPTquelvan = new TFOPTquelvan;
  FOPTerosion = new TFOPTerosion;
  FOPTvue->ZoomAutomatiqueEnUsage = [] {
    // What a pass reads while the box is ticked: the landscape dialog's count.
    const float z = GrossissementAutomatique(static_cast<uint8_t>(FOPTquelvan->Iter->Value()));
    return QString::fromStdString(TexteReel(z, Fprinc->SeparateurDecimal()));
  };
}

void DetruireFenetres() {
  delete FOPTerosion;
  FOPTerosion = nullptr;
  delete FOPTquelvan;
  FOPTquelvan = nullptr;
  delete FOPTvue;
  FOPTvue = nullptr;
  delete Fprinc;  // also clears Fprinc and FinConstruction
  Fprinc = nullptr;
}
