// SPDX-License-Identifier: MIT
// The view and landscape settings of a render pass, read from the command line.
#pragma once

#include "cli/ligne.h"
#include "render/source_vue.h"

// The command line stands for the two dialogs: every value as LireLigne
// parsed and bounded it. The zoom text is read with '.' whatever the locale,
// so one command line draws the same picture on every machine.
class SourceLigne : public TSourceVue {
 public:
  explicit SourceLigne(const TLigneCommande& ligne) : l_(ligne) {}

  int32_t Iter() override;
  int32_t Reg() override;
  bool ZoomAutomatique() override;
  std::string Grossissement() override;
  char SeparateurDecimal() override;
  int32_t NiveauMer() override;
  bool Mer() override;
  int32_t Azimut() override;
  int32_t Elevation() override;
  int32_t Lazimut() override;
  int32_t Lelevation() override;
  bool ModeQuelvan() override;
  TModeDessin ModeDessin() override;

 private:
  const TLigneCommande& l_;
};
