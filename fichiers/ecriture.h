// SPDX-License-Identifier: MIT
// Writing a file so that it appears complete or not at all.
#pragma once

#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>

// A file that could not be written; the message names it and says why. The
// tool prints it and exits with 1.
class EErreurEcriture : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Runs ecrire on a temporary file beside the file chemin names, then
// flushes it to the disk and renames it onto that file. Where the file
// system allows it the temporary has no name until it is complete (O_TMPFILE,
// then linked in under a hidden name and renamed at once), so that even a
// process killed outright leaves nothing; elsewhere it is a hidden file. On any failure
// (ecrire throwing, a write error, a full disk, a missing directory, chemin
// being a directory) the temporary file is removed, whatever was at chemin is
// left as it was, and EErreurEcriture is raised naming chemin and the
// system's reason in French (an exception thrown by ecrire goes on as it is).
// - A symbolic link is written through: the link stays and its final target
//   is replaced, in the target's own folder.
// - A special file (a device such as /dev/null, a FIFO, a socket) is written
//   directly, as a shell redirect writes it, and never replaced.
// - A file the process may not write is refused, as a shell redirect would
//   refuse it; so is a folder it may not write, where no temporary can be made.
// - The new file takes the mode and the owner of the one it replaces (the
//   owner where the process may set it), or 0666 less the umask.
// - Other hard links to the replaced file keep its older contents.
// - The temporary's name never exceeds the folder's file-name limit, and
//   InstallerNettoyageSignaux removes it on SIGINT, SIGTERM and SIGHUP.
void EcrireAtomique(const std::string& chemin, const std::function<void(std::FILE*)>& ecrire);

// false: the temporary is always a named one, as on a file system without
// O_TMPFILE (for the tests of that path). true by default.
void PermettreFichierAnonyme(bool permis);
