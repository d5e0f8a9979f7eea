// SPDX-License-Identifier: MIT
// The parameters of the window's passes, as a description.
#include "ui/parametres_passe.h"

#include <charconv>
#include <cmath>

#include "render/exact/maille.h"
#include "render/exact/erreur.h"
#include "render/passe.h"
#include "render/source_vue.h"
#include "render/exact/str_to_float.h"
#include "terrain/grille.h"

// Gathers what a pass would read into one description: landscape values from the finished
// construction, view values from the source. The zoom is worked out first, because settling the
// automatic drawing mode needs it as a number. TexteReel then writes that number with a point,
// whatever separator the user types.
std::string TexteReel(float z, char separateur) {
  char texte[96];
  const auto [fin, ec] = std::to_chars(texte, texte + sizeof texte, z, std::chars_format::fixed);
  std::string s = ec == std::errc() ? std::string(texte, fin) : "1";
  for (char& c : s)
    if (c == '.') c = separateur;
  return s;
}

TDescription ParametresPasse(TSourceVue& source, const TConstructionFaite& construction, int largeur,
                              int hauteur, uint32_t graine) {
  TDescription d;
  d.quelvan = construction.valeurs;
  d.erosion = construction.erosion;
  OptionsVue& v = d.vue;
  v.modeQuelvan = source.ModeQuelvan();
  v.dessin = source.ModeDessin();
  v.azimut = source.Azimut();
  v.elevation = source.Elevation();
  v.mer = source.Mer();
  v.niveauMer = source.NiveauMer();
  v.regularite = source.Reg();
  v.lazimut = source.Lazimut();
  v.lelevation = source.Lelevation();
  v.largeur = largeur;
  v.hauteur = hauteur;
  v.graine = graine;

  const int32_t iter = source.Iter();
  bool zoomLu = true;
  float z = 0;
  if (source.ZoomAutomatique()) {
    z = GrossissementAutomatique(static_cast<uint8_t>(iter));
    // Stays automatic only if both counts agree: with 8 in the dialog over a landscape built with
    // 7, the zoom for 8 is written out below.
    v.zoomAutomatique = iter == construction.valeurs.iter;
  } else {
    v.zoomAutomatique = false;
    try {
      z = StrToFloat(source.Grossissement(), source.SeparateurDecimal());
    } catch (const EErreur&) {
      zoomLu = false;
    }
  }
  if (!v.zoomAutomatique) v.grossissement = zoomLu ? TexteReel(z, '.') : source.Grossissement();

  // The automatic choice as the pass makes it, from the heights on show.
  if (v.modeQuelvan && v.dessin == TModeDessin::Auto && zoomLu) {
    // llrintl follows the current rounding mode, by default ties to even: 2.5 would give 2.
    const int16_t h = static_cast<int16_t>(std::llrintl(static_cast<long double>(Taille) / 2));
    const int16_t s = Maille(Taille, static_cast<int16_t>(v.regularite));
    // Strictly greater: a projected d of exactly 1 gives points.
    v.dessin = TailleProjetee(h, s, z).d > 1 ? TModeDessin::Triangles : TModeDessin::Points;
  }
  return d;
}
