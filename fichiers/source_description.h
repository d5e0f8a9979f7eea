// SPDX-License-Identifier: MIT
// The view and landscape settings of a render pass, read from a description.
#pragma once

#include "fichiers/description.h"
#include "render/source_vue.h"

// A description stands for the two dialogs: every value as it was read and
// bounded. The zoom text is read with '.' whatever the locale, so one
// description draws the same picture on every machine.
class SourceDescription : public TSourceVue {
 public:
  explicit SourceDescription(const TDescription& description) : d_(description) {}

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
  std::optional<TEtendueCarte> EtendueCarte() override;

 private:
  const TDescription& d_;
};
