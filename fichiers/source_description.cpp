// SPDX-License-Identifier: MIT
// A description's answers to a render pass.
#include "fichiers/source_description.h"

// Answers a render pass straight from the description, which is held by reference: it must outlive
// this object, and a change to it shows at the next call. The values are passed on without a check
// here.
int32_t SourceDescription::Iter() { return d_.quelvan.iter; }
int32_t SourceDescription::Reg() { return d_.vue.regularite; }
bool SourceDescription::ZoomAutomatique() { return d_.vue.zoomAutomatique; }
std::string SourceDescription::Grossissement() { return d_.vue.grossissement; }
// Goes with Grossissement, which hands over the zoom as text: the two must agree on the separator.
char SourceDescription::SeparateurDecimal() { return '.'; }
int32_t SourceDescription::NiveauMer() { return d_.vue.niveauMer; }
bool SourceDescription::Mer() { return d_.vue.mer; }
int32_t SourceDescription::Azimut() { return d_.vue.azimut; }
int32_t SourceDescription::Elevation() { return d_.vue.elevation; }
int32_t SourceDescription::Lazimut() { return d_.vue.lazimut; }
int32_t SourceDescription::Lelevation() { return d_.vue.lelevation; }
bool SourceDescription::ModeQuelvan() { return d_.vue.modeQuelvan; }
TModeDessin SourceDescription::ModeDessin() { return d_.vue.dessin; }
// SourceLigne has no override of this one.
std::optional<TEtendueCarte> SourceDescription::EtendueCarte() { return d_.vue.etendueCarte; }
