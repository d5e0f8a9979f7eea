// SPDX-License-Identifier: MIT
// Walking the chunks of a PNG file up to its pixels, every length and CRC checked.
#include "fichiers/textes_png.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

#include "fichiers/sommes_controle.h"

namespace {

constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr uint32_t kLongueurMax = 0x7FFFFFFFu;  // a chunk length is 31 bits

uint32_t GrandBoutiste(const uint8_t* o) {
  return uint32_t{o[0]} << 24 | uint32_t{o[1]} << 16 | uint32_t{o[2]} << 8 | uint32_t{o[3]};
}

bool Lettre(uint8_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// A keyword: 1 to 79 printable Latin-1 characters.
bool CleValide(const std::string& cle) {
  if (cle.empty() || cle.size() > 79) return false;
  for (const unsigned char c : cle)
    if (c < 0x20 || (c > 0x7E && c < 0xA1)) return false;
  return true;
}

// The text of a compressed chunk, kTexteMaxPng bytes at most whatever the
// stream claims, and no more than the budget left (*budget, lowered by what
// was inflated): a small chunk that inflates to gigabytes, or many that
// inflate to a megabyte each, are refused early. Bytes after the end of the
// stream are refused, as a PNG decoder refuses them.
std::string Decompresser(const TSourcePng& flux, const TInflateur& inflater, const uint8_t* donnees, size_t taille,
                         const std::string& type, size_t* budget) {
  const size_t limite = std::min(kTexteMaxPng, *budget);
  TInflation r = inflater(donnees, taille, limite);
  if (r.texte.size() > kTexteMaxPng)
    flux.Echec("le texte compressé du bloc " + type + " dépasse " + std::to_string(kTexteMaxPng) + " octets");
  if (r.texte.size() > limite)
    flux.Echec("les textes compressés avant les pixels dépassent " + std::to_string(kInflesMaxPng) + " octets en tout");
  if (!r.entier) flux.Echec("le texte compressé du bloc " + type + " est abîmé");
  if (r.suite) flux.Echec("des octets suivent la fin du texte compressé du bloc " + type);
  *budget -= r.texte.size();
  return std::move(r.texte);
}

// A text chunk's data as its key and text, or the reason it is malformed;
// nothing when voulue refuses its key (a compressed text is then never
// inflated, a plain one still checked).
std::optional<TexteFichier> LireTexte(const TSourcePng& flux, const TInflateur& inflater, const std::string& type,
                                      const std::vector<uint8_t>& d, const std::function<bool(const std::string&)>& voulue,
                                      size_t* budget) {
  const auto nul = std::find(d.begin(), d.end(), uint8_t{0});
  if (nul == d.end()) flux.Echec("bloc " + type + " sans fin de clé");
  TexteFichier t{std::string(d.begin(), nul), {}};
  if (!CleValide(t.cle)) flux.Echec("bloc " + type + " dont la clé n'est pas de 1 à 79 caractères imprimables");
  size_t i = static_cast<size_t>(nul - d.begin()) + 1;
  bool compresse = type == "zTXt";
  if (type == "iTXt") {
    if (d.size() - i < 2) flux.Echec("bloc iTXt tronqué");
    compresse = d[i] != 0;
    if (d[i] > 1 || (compresse && d[i + 1] != 0)) flux.Echec("bloc iTXt de compression inconnue");
    i += 2;
    for (int champ = 0; champ < 2; ++champ) {  // language tag, translated key
      const auto fin = std::find(d.begin() + static_cast<std::ptrdiff_t>(i), d.end(), uint8_t{0});
      if (fin == d.end()) flux.Echec("bloc iTXt tronqué");
      i = static_cast<size_t>(fin - d.begin()) + 1;
    }
  } else if (compresse) {
    if (i >= d.size() || d[i] != 0) flux.Echec("bloc zTXt de compression inconnue");
    ++i;
  }
  const bool voulu = !voulue || voulue(t.cle);
  if (compresse) {
    if (!voulu) return std::nullopt;
    t.valeur = Decompresser(flux, inflater, d.data() + i, d.size() - i, type, budget);
  } else {
    t.valeur.assign(d.begin() + static_cast<std::ptrdiff_t>(i), d.end());
  }
  if (t.valeur.find('\0') != std::string::npos) flux.Echec("bloc " + type + " dont le texte contient un octet nul");
  if (!voulu) return std::nullopt;
  return t;
}

// The header as a PNG decoder checks it; its colour type.
uint8_t VerifierEntete(const TSourcePng& flux, const std::vector<uint8_t>& d) {
  const uint32_t largeur = GrandBoutiste(d.data()), hauteur = GrandBoutiste(d.data() + 4);
  if (largeur == 0 || hauteur == 0 || largeur > kLongueurMax || hauteur > kLongueurMax)
    flux.Echec("taille d'image " + std::to_string(largeur) + "x" + std::to_string(hauteur) + " invalide");
  const int profondeur = d[8], couleur = d[9];
  // The depths each colour type allows, one bit a depth (1 to 16).
  const unsigned permises = couleur == 0 ? 0x10116u : couleur == 3 ? 0x116u
                            : (couleur == 2 || couleur == 4 || couleur == 6) ? 0x10100u : 0u;
  if (profondeur > 16 || !(permises >> profondeur & 1u))
    flux.Echec("en-tête IHDR invalide : profondeur " + std::to_string(profondeur) + " et type de couleur " +
               std::to_string(couleur));
  if (d[10] != 0 || d[11] != 0 || d[12] > 1)
    flux.Echec("en-tête IHDR invalide : compression " + std::to_string(d[10]) + ", filtrage " + std::to_string(d[11]) +
               ", entrelacement " + std::to_string(d[12]));
  return static_cast<uint8_t>(couleur);
}

// A palette as a PNG decoder takes it: in a colour picture, once, 1 to 256
// entries of three bytes.
void VerifierPalette(const TSourcePng& flux, uint8_t couleur, bool dejaVue, uint32_t longueur) {
  if (couleur == 0 || couleur == 4) flux.Echec("bloc PLTE dans une image en niveaux de gris");
  if (dejaVue) flux.Echec("deuxième bloc PLTE");
  if (longueur == 0 || longueur % 3 != 0 || longueur > 3 * 256)
    flux.Echec("bloc PLTE de " + std::to_string(longueur) + " octets invalide");
}

}  // namespace

void ParcourirTextesPng(TSourcePng& flux, const TInflateur& inflater, const std::function<void(TexteFichier&&)>& texte,
                        const std::function<bool(const std::string&)>& voulue) {
  uint8_t tete[8];
  const size_t lu = flux.LirePeu(tete, sizeof tete);
  if (lu == 0) flux.Echec("fichier vide");
  if (lu < sizeof tete || std::memcmp(tete, kSignature, sizeof tete) != 0)
    flux.Echec("ce n'est pas un fichier PNG");
  uint8_t couleur = 0;
  bool palette = false;
  size_t avantPixels = sizeof kSignature, budget = kInflesMaxPng;
  for (bool premier = true;; premier = false) {
    flux.Lire(tete, sizeof tete, "en-tête de bloc");
    const uint32_t longueur = GrandBoutiste(tete);
    const std::string type(reinterpret_cast<const char*>(tete + 4), 4);
    for (int k = 4; k < 8; ++k)
      if (!Lettre(tete[k])) flux.Echec("type de bloc invalide");
    if (longueur > kLongueurMax) flux.Echec("bloc " + type + " de longueur " + std::to_string(longueur) + " invalide");
    if (premier && (type != "IHDR" || longueur != 13)) flux.Echec("le premier bloc n'est pas un IHDR");
    if (!premier && type == "IHDR") flux.Echec("deuxième bloc IHDR");
    if (type == "IDAT") {
      if (couleur == 3 && !palette) flux.Echec("image à palette sans bloc PLTE avant ses pixels");
      return;  // the pixels: everything wanted came before them
    }
    if (type == "IEND") flux.Echec("fichier PNG sans pixels");
    // A critical chunk (its first letter upper-case) that a decoder does
    // not know stops the decoder: it stops us too.
    if (type[0] >= 'A' && type[0] <= 'Z' && type != "IHDR" && type != "PLTE")
      flux.Echec("bloc critique inconnu " + type);
    if (type == "PLTE") VerifierPalette(flux, couleur, palette, longueur);
    palette = palette || type == "PLTE";
    const bool estTexte = type == "tEXt" || type == "zTXt" || type == "iTXt";
    const size_t permis = estTexte ? kTexteMaxPng : kBlocMaxPng;
    if (longueur > permis)
      flux.Echec("bloc " + type + " de " + std::to_string(longueur) + " octets, plus que les " +
                 std::to_string(permis) + " permis");
    // Bounded before it is read, so that an endless stream of chunks ends.
    avantPixels += 12 + size_t{longueur};
    if (avantPixels > kAvantPixelsMaxPng)
      flux.Echec("plus de " + std::to_string(kAvantPixelsMaxPng) + " octets avant les pixels");
    // Only what is used is kept; any other chunk is read through for its CRC.
    uint32_t crc = Crc32(0, tete + 4, 4);
    std::vector<uint8_t> donnees;
    const bool garder = estTexte || premier;
    flux.Consommer(longueur, [&](const uint8_t* p, size_t n) {
      crc = Crc32(crc, p, n);
      if (garder) donnees.insert(donnees.end(), p, p + n);
    }, type.c_str());
    uint8_t attendu[4];
    flux.Lire(attendu, sizeof attendu, type.c_str());
    if (GrandBoutiste(attendu) != crc) flux.Echec("somme de contrôle (CRC) fausse dans le bloc " + type);
    if (premier) couleur = VerifierEntete(flux, donnees);
    if (estTexte)
      if (std::optional<TexteFichier> t = LireTexte(flux, inflater, type, donnees, voulue, &budget))
        texte(std::move(*t));
  }
}
