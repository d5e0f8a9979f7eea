// SPDX-License-Identifier: MIT
// What the page's worker calls: the fields' table, the fragment, the construction and the pass.
#include <emscripten.h>

#include <cstdint>
#include <string>

#include "fichiers/description.h"
#include "fichiers/parametres_fichier.h"
#include "fichiers/source_description.h"
#include "render/champs.h"
#include "render/exact/erreur.h"
#include "render/passe.h"
#include "terrain/alea.h"
#include "terrain/construire.h"
#include "terrain/erosion_altitudes.h"
#include "terrain/grille.h"
#include "terrain/parametres.h"
#include "web/etat_page.h"
#include "web/fragment.h"
#include "web/hote_page.h"

namespace {

TDescription Etat;                 // what the page asked for last
TDescription Construit;              // the landscape in use (its values and erosion)
bool Existe = false;                 // one has been built
std::string Reponse;                 // the last text handed to the script

bool MemePaysage(const TDescription& a, const TDescription& b) {
  return a.quelvan.numero == b.quelvan.numero && a.quelvan.iter == b.quelvan.iter &&
         a.quelvan.altitude == b.quelvan.altitude && a.erosion.pas == b.erosion.pas &&
         a.erosion.pluie == b.erosion.pluie && a.erosion.talus == b.erosion.talus;
}

// The fields' table in the dialogs' order (the landscape, its erosion, the
// view), four values each: min, max, step, initial (min = max = 0:
// unbounded); their count in quelvan_nombre_champs.
constexpr TChamp kChampsPage[] = {champs::kNumero,    champs::kIter,      champs::kAltitude,   champs::kErosion,
                                  champs::kPluie,     champs::kTalus,     champs::kAzimut,     champs::kElevation,
                                  champs::kNiveauMer, champs::kRegularite, champs::kLazimut,   champs::kLelevation};
constexpr int32_t kNombreChamps = sizeof kChampsPage / sizeof kChampsPage[0];

}  // namespace

TDescription& EtatPage() { return Etat; }

extern "C" {

EMSCRIPTEN_KEEPALIVE const int32_t* quelvan_champs() {
  static int32_t valeurs[kNombreChamps * 4];
  for (int32_t i = 0; i < kNombreChamps; ++i) {
    valeurs[4 * i] = kChampsPage[i].min;
    valeurs[4 * i + 1] = kChampsPage[i].max;
    valeurs[4 * i + 2] = kChampsPage[i].pas;
    valeurs[4 * i + 3] = kChampsPage[i].initial;
  }
  return valeurs;
}

EMSCRIPTEN_KEEPALIVE int32_t quelvan_nombre_champs() { return kNombreChamps; }

EMSCRIPTEN_KEEPALIVE int32_t quelvan_taille_max() { return kTailleImageMax; }

// Reads a fragment into the state; "" or the reason it was refused.
EMSCRIPTEN_KEEPALIVE const char* quelvan_lire(const char* fragment) {
  std::string raison;
  Reponse = LireFragment(fragment, Etat, raison) ? "" : raison;
  return Reponse.c_str();
}

// The state as a fragment (graine=: where the last pass's random source began).
EMSCRIPTEN_KEEPALIVE const char* quelvan_texte() {
  Reponse = TexteFragment(Etat);
  return Reponse.c_str();
}

// Builds the landscape of the state when it is not the one in use (or when
// asked to: Construction), then, given a graine in the state, starts the
// random source there; the state then records where the random source
// stands. Returns the iteration count (the regularity's bound).
EMSCRIPTEN_KEEPALIVE int32_t quelvan_construire(int32_t toujours) {
  if (toujours || !Existe || !MemePaysage(Etat, Construit)) {
    // From the state at start-up, as the tool builds: the map's colour range
    // spans the whole grid, and an earlier, larger landscape's cells would
    // count in it, so that an address would draw otherwise in a fresh page
    // (or a colour map differ from the tool's).
    ReinitialiserTerrain();
    CommandeConstruction(Etat.quelvan);
    // As the tool: the landscape itself eroded, for its picture and for
    // exports at its own size (a refinement is eroded on its own grid).
    EroderAltitudes(Etat.erosion);
    Construit = Etat;
    Existe = true;
  }
  if (Etat.vue.graine) Graine = *Etat.vue.graine;
  // Where the pass will begin: what its picture records.
  Etat.vue.graine = Graine;
  return Construit.quelvan.iter;
}

// One pass over the landscape in use with the state's view; "" or the
// error's message. The blocks go to the page as they are drawn.
EMSCRIPTEN_KEEPALIVE const char* quelvan_dessiner() {
  Etat.vue.graine = Graine;
  Reponse.clear();
  try {
    TDescription l = Etat;
    l.quelvan = Construit.quelvan;
    l.erosion = Construit.erosion;
    SourceDescription source(l);
    HotePage hote(l.vue.largeur, l.vue.hauteur);
    TRendu(source, hote).Dessiner();
  } catch (const EErreur& e) {
    Reponse = e.what();
  } catch (const std::exception& e) {
    Reponse = e.what();
  }
  return Reponse.c_str();
}

EMSCRIPTEN_KEEPALIVE uint32_t quelvan_graine() { return Graine; }

}  // extern "C"
