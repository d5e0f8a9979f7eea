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
};

struct CibleEcriture {
  std::string chemin;  // the file itself: the final target of any links
  GenreCible genre = GenreCible::Absent;
  struct stat etat {};  // when it exists
};

// Follows chemin's symbolic links (40 at most) to the file they name. A link
// whose text does not lead to the file the system itself reaches (the
// descriptors under /proc) is written as a special file, through chemin.
// Raises EErreurEcriture naming chemin when the links loop.
CibleEcriture ResoudreCible(const std::string& chemin);

// The folder of a path ("." for a bare name).
std::string DossierDe(const std::string& chemin);

// A name for the temporary file beside cible in dossier, with six X for
// mkstemp: ".NAME.XXXXXX", the name cut so that the whole never exceeds the
// folder's file-name limit.
std::string ModeleTemporaire(const std::string& dossier, const std::string& cible);

// Whether the two paths name the same file, existing or to be made: same
// device and inode, or the same name in the same folder.
bool MemeCible(const std::string& a, const std::string& b);
