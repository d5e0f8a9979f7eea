// SPDX-License-Identifier: MIT
// The program's three windows.
#include "ui/fenetres.h"

#include "ui/opterosion.h"
#include "ui/optquelvan.h"
#include "ui/optvue.h"
#include "ui/princ.h"

void CreerFenetres() {
  Fprinc = new TFprinc;
  FOPTvue = new TFOPTvue;
  FOPTquelvan = new TFOPTquelvan;
  FOPTerosion = new TFOPTerosion;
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
