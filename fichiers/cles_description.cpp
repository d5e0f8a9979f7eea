// SPDX-License-Identifier: MIT
// The table of a description's keys: bounds from the field table, help, reading and writing.
#include "fichiers/cles_description.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>

#include "fichiers/lecture_valeurs.h"
#include "fichiers/raison_systeme.h"
#include "fichiers/solide_stl.h"
#include "render/exact/erreur.h"
#include "render/exact/str_to_float.h"
#include "terrain/affinage.h"

namespace {

// The zoom text as the pass will read it (a decimal point, whatever the
// locale): refused here, before anything is written, rather than by the pass.
const std::string& VerifierGrossissement(const std::string& s) {
  try {
    // The number is thrown away: the call is made for its exceptions, EConversion for a malformed
    // text and EDepassement for one beyond the range of a float.
    StrToFloat(s, '.');
  } catch (const EConversion&) {
    throw EErreurOption("--grossissement : " + Cite(s) +
                       " n'est ni auto ni un nombre réel (chiffres, un point décimal, un exposant facultatif)");
  } catch (const EDepassement&) {
    throw EErreurOption("--grossissement : " + Cite(s) + " dépasse les réels simple précision");
  }
  return s;
}

// A field's bounds and initial value as the help writes them, read from the
// field table so that the text follows the dialogs and the parser.
std::string Defaut(const TChamp& c) { return "défaut " + std::to_string(c.initial); }
// A field with min 0, max 90 and initial value 30 gives "0 à 90 ; défaut 30".
std::string Bornes(const TChamp& c) {
  return std::to_string(c.min) + " à " + std::to_string(c.max) + " ; " + Defaut(c);
}

// Constant-initialised, so that a text may be written before main.
const char* const kMotsMode[] = {"quelvan", "carte"};
// The order must follow the values of TModeDessin: the reader casts the index of the word found
// here to that type, and the writer uses the value as an index into this table.
const char* const kMotsDessin[] = {"auto", "triangles", "points", "lignes"};

// Splits at the first x, so "800x600" gives 800 and 600. Both numbers are checked before either is
// stored: a refused size leaves d as it was.
void LireTaille(TDescription& d, const std::string& s) {
  const auto x = s.find('x');
  const auto forme = [&s] { return EErreurOption("--taille : " + Cite(s) + " n'a pas la forme LxH (deux entiers)"); };
  if (x == std::string::npos) throw forme();
  int32_t l = 0, h = 0;
  try {
    // EntierOption is given only one half of the text, so its error is replaced by the one of
    // forme, which cites the whole value and the expected form.
    l = EntierOption("taille", s.substr(0, x));
    h = EntierOption("taille", s.substr(x + 1));
  } catch (const EErreurOption&) {
    throw forme();
  }
  if (l < 1 || h < 1 || l > kTailleImageMax || h > kTailleImageMax)
    throw EErreurOption("--taille : " + Cite(s) + " hors de 1x1 à " + std::to_string(kTailleImageMax) + "x" +
                        std::to_string(kTailleImageMax));
  d.vue.largeur = l;
  d.vue.hauteur = h;
}

// A value out of range is refused with an error, where keys such as iterations pass theirs through
// Couper instead.
void LireAffinage(TDescription& d, const std::string& s) {
  const int32_t k = EntierOption("affinage", s);
  if (k < 0 || k > kAffinageMax)
    throw EErreurOption("--affinage : " + Cite(s) + " hors de 0 à " + std::to_string(kAffinageMax));
  d.affinage = k;
}

// 0 stands for auto in d.socle, and the writer turns it back into that word. This is why the
// number 0 is refused below: accepted, it would silently mean auto.
void LireSocle(TDescription& d, const std::string& s) {
  if (s == "auto") {
    d.socle = 0;
    return;
  }
  const int32_t n = EntierOption("socle", s);
  if (n < 1 || n > kSocleMax)
    throw EErreurOption("--socle : " + Cite(s) + " hors de 1 à " + std::to_string(kSocleMax));
  d.socle = n;
}

// LireEchelleHauteur gives an empty result for a text it does not accept, so syntax, range and
// number of decimals share one message. Its bounds come from the same constants as the help text
// of the key.
void LireEchelle(TDescription& d, const std::string& s) {
  const auto e = LireEchelleHauteur(s);
  if (!e)
    throw EErreurOption("--echelle-hauteur : " + Cite(s) + " n'est pas un décimal de " +
                        TexteEchelleHauteur({kEchelleHauteurMin}) + " à " + TexteEchelleHauteur({kEchelleHauteurMax}) +
                        " à 6 décimales au plus");
  d.echelleHauteur = *e;
}

using Texte = std::optional<std::string>;
std::string Nombre(int32_t n) { return std::to_string(n); }
// Decides whether the writers of erosion, pluie and talus give a text at all: with 0 steps the
// three keys are left out together.
bool Erode(const TDescription& d) { return d.erosion.pas > 0; }

#if defined(__cpp_lib_to_chars)
using std::from_chars;
using std::to_chars;
#else
// The floating-point to_chars and from_chars, for a standard library that
// lacks them (the WebAssembly toolchain's libc++ 13): the fewest digits that
// read back to the same float, and a reader of the same forms (no sign but
// '-', no space, no hexadecimal).
std::to_chars_result to_chars(char* debut, char* fin, float x) {
  char texte[32];
  int n = 0;
  // Nine significant digits are enough to tell any two floats apart, so a finite x finds its text
  // by p = 9 at the latest; 0.1f already stops at p = 1 with "0.1". A NaN equals nothing, itself
  // included, and keeps the text of the last turn.
  for (int p = 1; p <= 9; ++p) {
    n = std::snprintf(texte, sizeof texte, "%.*g", p, static_cast<double>(x));
    if (std::strtof(texte, nullptr) == x) break;
  }
  // Like the standard function, reports a lack of room through the error code and writes no final
  // zero; the caller must use the returned pointer as the end.
  if (n < 0 || n > fin - debut) return {fin, std::errc::value_too_large};
  std::memcpy(debut, texte, static_cast<size_t>(n));
  return {debut + n, std::errc()};
}

std::from_chars_result from_chars(const char* debut, const char* fin, float& x) {
  const char* p = debut;
  if (p != fin && *p == '-') ++p;
  // strtof alone would accept more than the standard from_chars: leading spaces, a plus sign,
  // hexadecimal. The first character after the optional minus must therefore be a digit or a
  // point, which also turns away inf and nan.
  if (p == fin || !(std::isdigit(static_cast<unsigned char>(*p)) || *p == '.') ||
      std::string(p, fin).find_first_of("xX") != std::string::npos)
    return {debut, std::errc::invalid_argument};
  // strtof needs a final zero, which the range from debut to fin does not promise, hence the copy.
  const std::string texte(debut, fin);
  char* lu = nullptr;
  const float v = std::strtof(texte.c_str(), &lu);
  if (lu == texte.c_str()) return {debut, std::errc::invalid_argument};
  x = v;
  // lu points into the copy, so the distance read is carried over to the caller's text: for
  // "12.5,3" it is 4, and the result points at the comma.
  return {debut + (lu - texte.c_str()), std::errc()};
}
#endif

// The map's colour range as the shortest texts of its two floats, which
// from_chars reads back to the same floats ("haut,bas").
std::string TexteEtendue(const TEtendueCarte& e) {
  // A float in its shortest form takes about 15 characters at most, as in "-1.17549435e-38". Two
  // of them and the comma fit well within 64, which is why r.ec is not looked at.
  char texte[64];
  auto r = to_chars(texte, texte + sizeof texte, e.haut);
  *r.ptr++ = ',';
  r = to_chars(r.ptr, texte + sizeof texte, e.bas);
  return std::string(texte, r.ptr);
}

void LireEtendue(TDescription& d, const std::string& s) {
  TEtendueCarte e;
  const char* fin = s.data() + s.size();
  const auto h = from_chars(s.data(), fin, e.haut);
  // The first number must stop exactly at the comma and the second exactly at the end. "12.5,-3"
  // gives haut 12.5 and bas -3, while "12.5", "12.5, 3" and "12.5,3x" are refused.
  bool lue = h.ec == std::errc() && h.ptr != fin && *h.ptr == ',';
  if (lue) {
    const auto b = from_chars(h.ptr + 1, fin, e.bas);
    lue = b.ec == std::errc() && b.ptr == fin;
  }
  // The standard from_chars also reads inf and nan, so they are turned away here. lue is tested
  // first, and d is changed only once both numbers have passed.
  if (!lue || !std::isfinite(e.haut) || !std::isfinite(e.bas))
    throw EErreurOption("etendue-carte : " + Cite(s) + " n'est pas deux réels séparés par une virgule");
  d.vue.etendueCarte = e;
}

}  // namespace

// Adding a key is one line here (and its member in TDescription): a key that
// older files lack takes the next edition, so that they still read back.
const std::vector<CleDescription>& ClesDescription() {
  // Built at the first call and kept until the program ends, so the returned reference stays
  // valid. Each entry holds, in order, the key, the form of its value, its help, its reader, its
  // writer and its edition, then optional flags. A writer returns nullopt to leave its key out.
  // The name handed to EntierOption, ChoixOption or NaturelOption must be kept equal to the key by
  // hand, since nothing ties the two together.
  static const std::vector<CleDescription> cles = {
      {"numero", "N",
       [] { return "numéro du quelvan, entier 32 bits (16 bits de poids faible utilisés) ; " + Defaut(champs::kNumero); },
       [](TDescription& d, const std::string& s) { d.quelvan.numero = EntierOption("numero", s); },
       [](const TDescription& d) -> Texte { return Nombre(d.quelvan.numero); }, 1},
      {"iterations", "N", [] { return "nombre d'itérations, " + Bornes(champs::kIter); },
       [](TDescription& d, const std::string& s) { d.quelvan.iter = champs::kIter.Couper(EntierOption("iterations", s)); },
       [](const TDescription& d) -> Texte { return Nombre(d.quelvan.iter); }, 1},
      {"altitude", "N", [] { return "altitude maximale, " + Bornes(champs::kAltitude); },
       [](TDescription& d, const std::string& s) {
         // The number goes through the field's Couper before it is stored, unlike numero and
         // niveau-mer, which keep what EntierOption returns.
         d.quelvan.altitude = champs::kAltitude.Couper(EntierOption("altitude", s));
       },
       [](const TDescription& d) -> Texte { return Nombre(d.quelvan.altitude); }, 1},
      {"mode", "quelvan|carte", [] { return std::string("perspective ou carte ; défaut quelvan"); },
       [](TDescription& d, const std::string& s) { d.vue.modeQuelvan = ChoixOption("mode", s, {"quelvan", "carte"}) == 0; },
       [](const TDescription& d) -> Texte { return kMotsMode[d.vue.modeQuelvan ? 0 : 1]; }, 1},
      {"dessin", "auto|triangles|points|lignes", [] { return std::string("mode de représentation ; défaut auto"); },
       [](TDescription& d, const std::string& s) {
         d.vue.dessin = static_cast<TModeDessin>(ChoixOption("dessin", s, {std::begin(kMotsDessin), std::end(kMotsDessin)}));
       },
       [](const TDescription& d) -> Texte {
         const auto i = static_cast<size_t>(d.vue.dessin);
         // A value outside the table is written as auto, so the array is never read past its end;
         // a negative one becomes a huge size_t and is caught by the same test.
         return i < std::size(kMotsDessin) ? kMotsDessin[i] : kMotsDessin[0];
       },
       1},
      {"azimut", "N", [] { return "azimut de la vue en degrés, " + Bornes(champs::kAzimut); },
       [](TDescription& d, const std::string& s) { d.vue.azimut = champs::kAzimut.Couper(EntierOption("azimut", s)); },
       [](const TDescription& d) -> Texte { return Nombre(d.vue.azimut); }, 1},
      {"elevation", "N", [] { return "élévation de la vue en degrés, " + Bornes(champs::kElevation); },
       [](TDescription& d, const std::string& s) {
         d.vue.elevation = champs::kElevation.Couper(EntierOption("elevation", s));
       },
       [](const TDescription& d) -> Texte { return Nombre(d.vue.elevation); }, 1},
      {"grossissement", "auto|REEL",
       [] {
         return std::string("grossissement, automatique ou un réel (point décimal, quelle que soit la langue) ; défaut auto");
       },
       [](TDescription& d, const std::string& s) {
         d.vue.zoomAutomatique = s == "auto";
         // The text itself is stored, not the number it stands for, so it is written back
         // character for character: 1.50 stays 1.50. With auto the former text stays in place, and
         // the writer passes over it.
         if (!d.vue.zoomAutomatique) d.vue.grossissement = VerifierGrossissement(s);
       },
       [](const TDescription& d) -> Texte { return d.vue.zoomAutomatique ? "auto" : d.vue.grossissement; }, 1},
      {"mer", "oui|non", [] { return std::string("montrer la mer ; défaut oui"); },
       [](TDescription& d, const std::string& s) { d.vue.mer = ChoixOption("mer", s, {"oui", "non"}) == 0; },
       [](const TDescription& d) -> Texte { return d.vue.mer ? "oui" : "non"; }, 1},
      {"niveau-mer", "N", [] { return "niveau de la mer, entier 32 bits ; " + Defaut(champs::kNiveauMer); },
       [](TDescription& d, const std::string& s) { d.vue.niveauMer = EntierOption("niveau-mer", s); },
       [](const TDescription& d) -> Texte { return Nombre(d.vue.niveauMer); }, 1},
      {"regularite", "N",
       [] {
         // The upper bound is the value of another key, not a constant, so Bornes cannot be used
         // and the help says it in words.
         return "régularité, " + std::to_string(champs::kRegularite.min) +
                " au nombre d'itérations ; défaut le nombre d'itérations";
       },
       [](TDescription& d, const std::string& s) {
         // The limit set by the iteration count is not applied here: the writer below hands both
         // values to RegulariteEffective.
         d.vue.regularite = champs::kRegularite.Couper(EntierOption("regularite", s));
       },
       // The regularity in effect: the iteration count when none was given.
       [](const TDescription& d) -> Texte { return Nombre(RegulariteEffective(d.vue.regularite, d.quelvan.iter)); }, 1},
      {"lumiere-azimut", "N", [] { return "azimut de la lumière en degrés, " + Bornes(champs::kLazimut); },
       [](TDescription& d, const std::string& s) {
         d.vue.lazimut = champs::kLazimut.Couper(EntierOption("lumiere-azimut", s));
       },
       [](const TDescription& d) -> Texte { return Nombre(d.vue.lazimut); }, 1},
      {"lumiere-elevation", "N", [] { return "élévation de la lumière en degrés, " + Bornes(champs::kLelevation); },
       [](TDescription& d, const std::string& s) {
         d.vue.lelevation = champs::kLelevation.Couper(EntierOption("lumiere-elevation", s));
       },
       [](const TDescription& d) -> Texte { return Nombre(d.vue.lelevation); }, 1},
      {"taille", "LxH",
       [] {
         // The default size is read from a freshly made OptionsVue, so the help follows its
         // initial values without a second copy of the numbers.
         return "taille de l'image en pixels, 1 à " + std::to_string(kTailleImageMax) + " chacune ; défaut " +
                std::to_string(OptionsVue{}.largeur) + "x" + std::to_string(OptionsVue{}.hauteur);
       },
       LireTaille,
       [](const TDescription& d) -> Texte { return Nombre(d.vue.largeur) + "x" + Nombre(d.vue.hauteur); }, 1},
      {"affinage", "K",
       [] {
         // With K = 3 the side is multiplied by 8 and the units are divided by 8.
         return "altitudes exportées affinées de K niveaux, 0 à " + std::to_string(kAffinageMax) +
                " : côté multiplié par 2^K, unités divisées par 2^K ; les images dessinent le quelvan lui-même ; défaut 0";
       },
       LireAffinage, [](const TDescription& d) -> Texte { return Nombre(d.affinage); }, 2, false, true},
      {"socle", "auto|N",
       [] {
         return "épaisseur du socle des fichiers .stl sous le point le plus bas, en unités d'altitude, 1 à " +
                std::to_string(kSocleMax) + " ; défaut auto (1/32 du côté, au moins 1)";
       },
       LireSocle, [](const TDescription& d) -> Texte { return d.socle == 0 ? "auto" : Nombre(d.socle); }, 2, false,
       true},
      // The erosion's keys are written only for an eroded landscape, so that
      // every other file keeps its text byte for byte.
      {"erosion", "N",
       [] {
         return "pas d'érosion du quelvan construit (pluie, ruissellement, éboulis), appliqués après l'affinage aux "
                "altitudes exportées, à l'empreinte et au quelvan que dessine --image, " +
                Bornes(champs::kErosion);
       },
       [](TDescription& d, const std::string& s) { d.erosion.pas = champs::kErosion.Couper(EntierOption("erosion", s)); },
       [](const TDescription& d) -> Texte { return Erode(d) ? Texte(Nombre(d.erosion.pas)) : std::nullopt; }, 2, true},
      {"pluie", "N",
       [] { return "avec --erosion : pluie à chaque pas, en millièmes d'unité d'altitude, " + Bornes(champs::kPluie); },
       [](TDescription& d, const std::string& s) { d.erosion.pluie = champs::kPluie.Couper(EntierOption("pluie", s)); },
       [](const TDescription& d) -> Texte { return Erode(d) ? Texte(Nombre(d.erosion.pluie)) : std::nullopt; }, 2, true},
      {"talus", "N",
       [] {
         return "avec --erosion : plus forte pente où les éboulis tiennent, en unités d'altitude par pas de grille, " +
                Bornes(champs::kTalus);
       },
       [](TDescription& d, const std::string& s) { d.erosion.talus = champs::kTalus.Couper(EntierOption("talus", s)); },
       [](const TDescription& d) -> Texte { return Erode(d) ? Texte(Nombre(d.erosion.talus)) : std::nullopt; }, 2, true},
      // Written where it is not 1: a file without it is of the scale 1, as
      // every file made before the key came.
      {"echelle-hauteur", "F",
       [] {
         return "pas de grille par unité d'altitude des fichiers .obj et .stl et des normales, décimal de " +
                TexteEchelleHauteur({kEchelleHauteurMin}) + " à " + TexteEchelleHauteur({kEchelleHauteurMax}) +
                " (6 décimales au plus) ; défaut " + TexteEchelleHauteur(kEchelleImage) +
                " (les proportions de l'image), 1 : une unité d'altitude par pas";
       },
       LireEchelle,
       [](const TDescription& d) -> Texte {
         // Compared with kEchelleUnite and not with kEchelleImage, which the help gives as the
         // option's default. An export made at that default must therefore carry its number: left
         // out, it would read back as the scale 1.
         if (d.echelleHauteur == kEchelleUnite) return std::nullopt;
         return TexteEchelleHauteur(d.echelleHauteur);
       },
       2, true, true},
      {"graine", "N",
       [] {
         // The range is that of an unsigned 32-bit number, so the reader uses NaturelOption: the
         // int32_t taken from EntierOption ends at 2147483647.
         return std::string(
             "état de la source aléatoire au début du dessin (couleurs de la mer), 0 à 4294967295 ; "
             "défaut l'état que laisse la construction");
       },
       [](TDescription& d, const std::string& s) { d.vue.graine = NaturelOption("graine", s); },
       [](const TDescription& d) -> Texte {
         // Absence is held by the optional, not by a special number, because 0 is itself a valid
         // state.
         if (!d.vue.graine) return std::nullopt;
         return std::to_string(*d.vue.graine);
       },
       2, true},
      {"etendue-carte", "HAUT,BAS", [] { return std::string(); }, LireEtendue,
       [](const TDescription& d) -> Texte {
         // Present when LireEtendue read one, or when AvecEtendue filled it in before a colour map
         // was written, so that the file records the range its colours were made with.
         if (!d.vue.etendueCarte) return std::nullopt;
         return TexteEtendue(*d.vue.etendueCarte);
       },
       2, true, false, false},
      {"incomplet", "oui", [] { return std::string(); },
       [](TDescription& d, const std::string& s) { d.vue.incomplet = s == "oui"; },
       [](const TDescription& d) -> Texte {
         // Only the true state has a text. The reader takes any word other than oui as false,
         // without raising an error.
         if (!d.vue.incomplet) return std::nullopt;
         return "oui";
       },
       2, true, false, false},
  };
  return cles;
}

// The highest edition found in the table, so a key added with a newer one raises the result
// without a change here. The present entries have editions 1 and 2, which gives 2.
int EditionTexte() {
  int e = 1;
  for (const CleDescription& c : ClesDescription()) e = std::max(e, c.edition);
  return e;
}
