// SPDX-License-Identifier: MIT
// French texts for the errno values a file operation meets.
#include "fichiers/raison_systeme.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

// Turns errno values, and values or file names from outside, into text for one-line French
// messages. RaisonSysteme searches its own table first and falls back on strerror. Cite and
// CiteChemin both escape through SansControle, and Cite passes a text that needs no cut on to
// CiteChemin.
std::string RaisonSysteme(int e) {
  struct {
    int numero;
    const char* texte;
  } const raisons[] = {
      {EACCES, "permission refusée"},
      {EPERM, "opération non permise"},
      {ENOENT, "fichier ou dossier absent"},
      {ENOTDIR, "un élément du chemin n'est pas un dossier"},
      {EISDIR, "c'est un dossier"},
      {ENOSPC, "plus de place sur le disque"},
      {EDQUOT, "quota de disque dépassé"},
      {EFBIG, "fichier trop grand"},
      {EROFS, "système de fichiers en lecture seule"},
      {ENAMETOOLONG, "nom trop long"},
      {ELOOP, "trop de liens symboliques"},
      {EIO, "erreur d'entrée-sortie"},
      {EBADF, "descripteur fermé ou non ouvert en écriture"},
      {EPIPE, "le lecteur du tube est parti"},
      {ENXIO, "aucun lecteur ni périphérique à ce nom"},
      {ETXTBSY, "fichier en cours d'exécution"},
      {EBUSY, "ressource occupée"},
      {EEXIST, "le fichier existe déjà"},
      {EMFILE, "trop de fichiers ouverts"},
      {ENFILE, "trop de fichiers ouverts sur le système"},
      {ENOMEM, "mémoire insuffisante"},
      {EINVAL, "argument invalide"},
      {EXDEV, "le lien mène sur un autre système de fichiers"},
  };
  for (const auto& r : raisons)
    if (r.numero == e) return r.texte;
  return "erreur système " + std::to_string(e) + " (" + std::strerror(e) + ")";
}

std::string SansControle(const std::string& texte) {
  std::string r;
  // Unsigned, so that UTF-8 bytes from 0x80 up are not negative and taken for controls; they pass
  // unchanged.
  for (const unsigned char c : texte) {
    if (c < 0x20 || c == 0x7F) {
      // Backslash, x, two digits and the closing zero: a newline (10) becomes \x0A.
      char x[5];
      std::snprintf(x, sizeof x, "\\x%02X", c);
      r += x;
    } else {
      r += static_cast<char>(c);
    }
  }
  return r;
}

std::string Cite(const std::string& texte) {
  // The cut falls before the first byte of character kCitationMax + 1, so
  // that no character is split.
  size_t caracteres = 0;
  for (size_t i = 0; i < texte.size(); ++i) {
    // A continuation byte (10xxxxxx) starts no character: "é", bytes C3 A9, counts once.
    if ((static_cast<unsigned char>(texte[i]) & 0xC0) == 0x80) continue;
    // Compares the count before this character: at 80, the 81st starts at i and is dropped with
    // the rest, while exactly 80 go whole. Cutting before escaping keeps each \xNN in one piece.
    if (caracteres++ == kCitationMax) return "« " + SansControle(texte.substr(0, i)) + "… »";
  }
  return CiteChemin(texte);
}

std::string CiteChemin(const std::string& chemin) { return "« " + SansControle(chemin) + " »"; }
