// SPDX-License-Identifier: MIT
// Walking the chunks of a PNG file up to its pixels, every length and CRC checked.
#include "fichiers/textes_png.h"

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "fichiers/flux_entree.h"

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
// stream claims: a small chunk that inflates to gigabytes is refused early.
std::string Decompresser(const FluxEntree& flux, const uint8_t* donnees, size_t taille, const std::string& type) {
  z_stream z{};
  if (inflateInit(&z) != Z_OK) flux.Echec("mémoire insuffisante");
  std::string texte;
  std::vector<uint8_t> sortie(64 * 1024);
  z.next_in = const_cast<Bytef*>(donnees);
  z.avail_in = static_cast<uInt>(taille);
  int r = Z_OK;
  while (r == Z_OK) {
    z.next_out = sortie.data();
    z.avail_out = static_cast<uInt>(sortie.size());
    r = inflate(&z, Z_NO_FLUSH);
    texte.append(reinterpret_cast<const char*>(sortie.data()), sortie.size() - z.avail_out);
    if (texte.size() > kTexteMaxPng) break;
  }
  inflateEnd(&z);
  if (texte.size() > kTexteMaxPng)
    flux.Echec("le texte compressé du bloc " + type + " dépasse " + std::to_string(kTexteMaxPng) + " octets");
  if (r != Z_STREAM_END) flux.Echec("le texte compressé du bloc " + type + " est abîmé");
  return texte;
}

// A text chunk's data as its key and text, or the reason it is malformed.
TexteFichier LireTexte(const FluxEntree& flux, const std::string& type, const std::vector<uint8_t>& d) {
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
  if (compresse) {
    t.valeur = Decompresser(flux, d.data() + i, d.size() - i, type);
  } else {
    t.valeur.assign(d.begin() + static_cast<std::ptrdiff_t>(i), d.end());
  }
  if (t.valeur.find('\0') != std::string::npos) flux.Echec("bloc " + type + " dont le texte contient un octet nul");
  return t;
}

void VerifierEntete(const FluxEntree& flux, const std::vector<uint8_t>& d) {
  const uint32_t largeur = GrandBoutiste(d.data()), hauteur = GrandBoutiste(d.data() + 4);
  if (largeur == 0 || hauteur == 0 || largeur > kLongueurMax || hauteur > kLongueurMax)
    flux.Echec("taille d'image " + std::to_string(largeur) + "x" + std::to_string(hauteur) + " invalide");
}

}  // namespace

void ParcourirTextesPng(const std::string& chemin, const std::function<void(TexteFichier&&)>& texte,
                        int attenteMs) {
  FluxEntree flux(chemin, attenteMs);
  uint8_t tete[8];
  const size_t lu = flux.LirePeu(tete, sizeof tete);
  if (lu == 0) flux.Echec("fichier vide");
  if (lu < sizeof tete || std::memcmp(tete, kSignature, sizeof tete) != 0)
    flux.Echec("ce n'est pas un fichier PNG");
  for (bool premier = true;; premier = false) {
    flux.Lire(tete, sizeof tete, "en-tête de bloc");
    const uint32_t longueur = GrandBoutiste(tete);
    const std::string type(reinterpret_cast<const char*>(tete + 4), 4);
    for (int k = 4; k < 8; ++k)
      if (!Lettre(tete[k])) flux.Echec("type de bloc invalide");
    if (longueur > kLongueurMax) flux.Echec("bloc " + type + " de longueur " + std::to_string(longueur) + " invalide");
    if (premier != (type == "IHDR") || (premier && longueur != 13)) flux.Echec("le premier bloc n'est pas un IHDR");
    if (type == "IDAT") return;  // the pixels: everything wanted came before them
    if (type == "IEND") flux.Echec("fichier PNG sans pixels");
    const bool estTexte = type == "tEXt" || type == "zTXt" || type == "iTXt";
    if (estTexte && longueur > kTexteMaxPng)
      flux.Echec("bloc " + type + " de " + std::to_string(longueur) + " octets, plus que les " +
                 std::to_string(kTexteMaxPng) + " permis");
    // Only what is used is kept; any other chunk is read through for its CRC.
    uint32_t crc = static_cast<uint32_t>(crc32(0L, tete + 4, 4));
    std::vector<uint8_t> donnees;
    const bool garder = estTexte || premier;
    flux.Consommer(longueur, [&](const uint8_t* p, size_t n) {
      crc = static_cast<uint32_t>(crc32(crc, p, static_cast<uInt>(n)));
      if (garder) donnees.insert(donnees.end(), p, p + n);
    }, type.c_str());
    uint8_t attendu[4];
    flux.Lire(attendu, sizeof attendu, type.c_str());
    if (GrandBoutiste(attendu) != crc) flux.Echec("somme de contrôle (CRC) fausse dans le bloc " + type);
    if (premier) VerifierEntete(flux, donnees);
    if (estTexte) texte(LireTexte(flux, type, donnees));
  }
}
