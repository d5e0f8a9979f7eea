// SPDX-License-Identifier: MIT
// The program's three windows.
#include "ui/fenetres.h"

#include "fichiers/nettoyage_signaux.h"
#include "render/passe.h"
#include "ui/opterosion.h"
#include "ui/optquelvan.h"
#include "ui/parametres_passe.h"
#include "ui/optvue.h"
#include "ui/princ.h"

void CreerFenetres() {
  // The windows write files and show a failed write in a box: a reader gone
  // or a size limit must come back as an error, not end the program.
  IgnorerSignauxEcriture();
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
