// SPDX-License-Identifier: MIT
// What the workers ask of the system: the processors allowed, and a signal mask to be born with.
#pragma once

#include <signal.h>

// The processors this thread may run on (the affinity mask: taskset, a
// container's cpuset), at least 1; every processor online where the system
// does not tell.
int ProcesseursPermis();

// For the life of the object the calling thread blocks every asynchronous
// signal (SIGINT, SIGTERM, SIGHUP and the like; the synchronous ones, which
// a thread raises itself, stay open): threads started meanwhile are born
// with that mask. The mask before is given back at the end.
class SignauxBloquesPourFils {
 public:
  SignauxBloquesPourFils();
  ~SignauxBloquesPourFils();
  SignauxBloquesPourFils(const SignauxBloquesPourFils&) = delete;
  SignauxBloquesPourFils& operator=(const SignauxBloquesPourFils&) = delete;

 private:
  sigset_t avant_;
};
