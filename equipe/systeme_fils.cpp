// SPDX-License-Identifier: MIT
// The workers' side of the system: sched_getaffinity and pthread_sigmask.
#include "equipe/systeme_fils.h"

#include <pthread.h>
#include <sched.h>

#include <algorithm>
#include <thread>

int ProcesseursPermis() {
#if defined(__linux__) && defined(CPU_COUNT)
  // A mask wider than cpu_set_t falls back to the processors online.
  cpu_set_t permis;
  if (sched_getaffinity(0, sizeof permis, &permis) == 0) return std::max(1, CPU_COUNT(&permis));
#endif
  return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

SignauxBloquesPourFils::SignauxBloquesPourFils() {
  sigset_t bloques;
  sigfillset(&bloques);
  for (const int synchrone : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGABRT, SIGSYS, SIGPIPE, SIGXFSZ})
    sigdelset(&bloques, synchrone);
  pthread_sigmask(SIG_BLOCK, &bloques, &avant_);
}

SignauxBloquesPourFils::~SignauxBloquesPourFils() { pthread_sigmask(SIG_SETMASK, &avant_, nullptr); }
