// SPDX-License-Identifier: MIT
// What an output path names: the file it stands for once links are followed.
#pragma once

#include <sys/stat.h>

#include <string>

enum class GenreCible {
  Absent,     // nothing there yet (or a link to nothing): a new file
  Ordinaire,  // a regular file, replaced whole
  Special,    // a device, FIFO or socket: written as it is, never replaced
  Dossier,
  Descripteur,  // an open descriptor (/dev/stdout, /dev/fd/N, /proc/PID/fd/N): written as a redirect writes
};

struct CibleEcriture {
  std::string chemin;  // the file itself: the final target of any links
  GenreCible genre = GenreCible::Absent;
  struct stat etat {};  // when it exists
  // Descripteur: the number of one of this process's descriptors, written
  // through a copy of it (its offset and its appending kept), or -1 for
  // another process's, opened through chemin to append.
  int descripteur = -1;
};

// Follows chemin's symbolic links (40 at most) to the file they name. A link
// among the descriptors under /proc (/dev/stdout and /dev/fd/N lead there)
// is the descriptor itself, never the file it has open: writing replaces
// nothing. A link whose text does not lead to the file the system itself
// reaches is written as a special file, through chemin. Raises
// EErreurEcriture naming chemin when the links loop.
CibleEcriture ResoudreCible(const std::string& chemin);

// Whether chemin names this process's standard output: its descriptor 1,
// or the very file (not a device) that descriptor has open.
bool EstSortieStandard(const std::string& chemin);

// The folder of a path ("." for a bare name).
std::string DossierDe(const std::string& chemin);

// A name for the temporary file beside cible in dossier, with six X for
// mkstemp: ".NAME.XXXXXX", the name cut so that the whole never exceeds the
// folder's file-name limit.
std::string ModeleTemporaire(const std::string& dossier, const std::string& cible);

// Whether the two paths name the same file, existing or to be made: same
// device and inode, or the same name in the same folder.
bool MemeCible(const std::string& a, const std::string& b);
