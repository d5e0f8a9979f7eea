// SPDX-License-Identifier: MIT
// The command line's answers to a render pass.
#include "fichiers/source_ligne.h"

// Answers a render pass from the parsed command line, held by reference and not copied, so it must
// outlive this object. Each getter reads its field anew and checks nothing.
int32_t SourceLigne::Iter() { return l_.quelvan.iter; }
int32_t SourceLigne::Reg() { return l_.vue.regularite; }
bool SourceLigne::ZoomAutomatique() { return l_.vue.zoomAutomatique; }
std::string SourceLigne::Grossissement() { return l_.vue.grossissement; }
// Must match the text that Grossissement returns, since the zoom is still unparsed there.
char SourceLigne::SeparateurDecimal() { return '.'; }
int32_t SourceLigne::NiveauMer() { return l_.vue.niveauMer; }
bool SourceLigne::Mer() { return l_.vue.mer; }
int32_t SourceLigne::Azimut() { return l_.vue.azimut; }
int32_t SourceLigne::Elevation() { return l_.vue.elevation; }
int32_t SourceLigne::Lazimut() { return l_.vue.lazimut; }
int32_t SourceLigne::Lelevation() { return l_.vue.lelevation; }
bool SourceLigne::ModeQuelvan() { return l_.vue.modeQuelvan; }
TModeDessin SourceLigne::ModeDessin() { return l_.vue.dessin; }
