// SPDX-License-Identifier: MIT
// Removing the temporary file being written when the tool is interrupted.
#pragma once

#include <signal.h>

// Makes SIGINT, SIGTERM, SIGHUP and SIGPIPE remove the temporary file
// declared by DeclarerTemporaire, if any, and end the process with 128 + the
// signal number (a signal ignored from the start stays ignored), and ignores
// SIGXFSZ so that a file beyond the size limit is a failed write (EFBIG).
// For the tool's main; a program with its own handling of these signals (the
// window) does not call it, and the declarations cost nothing.
void InstallerNettoyageSignaux();

// For a program that shows a failed write itself (the window): SIGPIPE and
// SIGXFSZ ignored, so that a reader gone from a FIFO or a file beyond
// `ulimit -f` is a failed write (EPIPE, EFBIG) with its reason, not the end
// of the program and of what it holds.
void IgnorerSignauxEcriture();

// The temporary file now being written (nullptr: none). The text must stay
// alive until the declaration is withdrawn.
void DeclarerTemporaire(const char* chemin);

// Holds those signals back for the life of the object, so that a file
// made and its declaration (or a rename and its withdrawal) happen together.
class SignauxRetenus {
 public:
  SignauxRetenus();
  ~SignauxRetenus();
  SignauxRetenus(const SignauxRetenus&) = delete;
  SignauxRetenus& operator=(const SignauxRetenus&) = delete;

 private:
  sigset_t avant_;
};
