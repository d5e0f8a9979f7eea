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

// Runs ecrire on a temporary file beside chemin, then flushes it to the disk
// and renames it onto chemin. On any failure (ecrire throwing, a write error,
// a full disk, a missing directory, chemin being a directory) the temporary
// file is removed, whatever was at chemin is left as it was, and
// EErreurEcriture is raised (an exception thrown by ecrire goes on as it is).
// The new file takes the mode of the one it replaces, or 0666 less the umask.
void EcrireAtomique(const std::string& chemin, const std::function<void(std::FILE*)>& ecrire);
