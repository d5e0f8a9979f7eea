// SPDX-License-Identifier: MIT
// Signal handlers that take the temporary file away before the tool ends.
#include "fichiers/nettoyage_signaux.h"

#include <unistd.h>

#include <atomic>

namespace {

// A lock-free atomic pointer may be read from a signal handler.
std::atomic<const char*> Temporaire{nullptr};
static_assert(std::atomic<const char*>::is_always_lock_free);

// SIGPIPE too: a reader that leaves ends the tool quietly with 141, as it
// ends most tools, but never with a temporary left behind.
constexpr int kSignaux[] = {SIGINT, SIGTERM, SIGHUP, SIGPIPE};

sigset_t Ensemble() {
  sigset_t s;
  sigemptyset(&s);
  for (const int n : kSignaux) sigaddset(&s, n);
  return s;
}

// Only async-signal-safe calls: unlink and _exit.
void Nettoyer(int signal) {
  if (const char* t = Temporaire.load()) unlink(t);
  _exit(128 + signal);
}

}  // namespace

void InstallerNettoyageSignaux() {
  struct sigaction action {};
  action.sa_handler = Nettoyer;
  action.sa_mask = Ensemble();  // one handler at a time
  for (const int n : kSignaux) {
    struct sigaction avant;
    // A signal ignored when the tool started (nohup) stays ignored.
    if (sigaction(n, nullptr, &avant) == 0 && avant.sa_handler == SIG_IGN) continue;
    sigaction(n, &action, nullptr);
  }
  // A file grown past `ulimit -f` would end the tool by SIGXFSZ; ignored,
  // the write fails with EFBIG instead and is reported and cleaned up as
  // any other failed write ("fichier trop grand").
  signal(SIGXFSZ, SIG_IGN);
}

void DeclarerTemporaire(const char* chemin) { Temporaire.store(chemin); }

SignauxRetenus::SignauxRetenus() {
  const sigset_t s = Ensemble();
  pthread_sigmask(SIG_BLOCK, &s, &avant_);
}

SignauxRetenus::~SignauxRetenus() { pthread_sigmask(SIG_SETMASK, &avant_, nullptr); }

void IgnorerSignauxEcriture() {
  signal(SIGPIPE, SIG_IGN);
  signal(SIGXFSZ, SIG_IGN);
}
