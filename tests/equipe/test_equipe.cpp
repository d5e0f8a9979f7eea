// SPDX-License-Identifier: MIT
// The worker threads: every task once, errors raised to the caller, no job inside a job, as many as the processors allowed.
#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>

#include <chrono>
#include <thread>

#include <atomic>
#include <stdexcept>
#include <vector>

#include "equipe/equipe.h"

TEST(Equipe, EveryTaskRunsOnceWhateverTheThreads) {
  for (const int fils : {1, 2, 8, 100}) {
    for (const int n : {0, 1, 7, 1000}) {
      std::vector<std::atomic<int>> fois(static_cast<size_t>(n));
      Executer(n, fils, [&](int i) { ++fois[static_cast<size_t>(i)]; });
      for (int i = 0; i < n; ++i) ASSERT_EQ(fois[static_cast<size_t>(i)], 1) << fils << " threads, task " << i;
    }
  }
}

TEST(Equipe, TheFirstErrorReachesTheCallerOnceAllTasksHaveRun) {
  std::atomic<int> faites{0};
  EXPECT_THROW(Executer(200, 8,
                        [&](int i) {
                          ++faites;
                          if (i % 50 == 7) throw std::runtime_error("tâche");
                        }),
               std::runtime_error);
  EXPECT_EQ(faites, 200);
  // The workers are free again.
  std::atomic<int> ensuite{0};
  Executer(64, 8, [&](int) { ++ensuite; });
  EXPECT_EQ(ensuite, 64);
}

TEST(Equipe, AJobWithinAJobRunsOnItsCallersThread) {
  std::atomic<int> interieures{0};
  Executer(16, 8, [&](int) { Executer(10, 8, [&](int) { ++interieures; }); });
  EXPECT_EQ(interieures, 160);
}

#ifdef __linux__
// Under taskset or a container's cpuset the thread count is the processors
// allowed, not those online: one, then two of the allowed ones.
TEST(Equipe, TheThreadCountFollowsTheAffinityMask) {
  cpu_set_t avant;
  ASSERT_EQ(sched_getaffinity(0, sizeof avant, &avant), 0);
  std::vector<int> permis;
  for (int c = 0; c < CPU_SETSIZE; ++c)
    if (CPU_ISSET(c, &avant)) permis.push_back(c);
  ASSERT_FALSE(permis.empty());
  EXPECT_EQ(FilsMachine(), static_cast<int>(permis.size()));
  for (const size_t combien : {size_t{1}, size_t{2}}) {
    if (combien > permis.size()) break;
    cpu_set_t masque;
    CPU_ZERO(&masque);
    for (size_t i = 0; i < combien; ++i) CPU_SET(permis[i], &masque);
    ASSERT_EQ(sched_setaffinity(0, sizeof masque, &masque), 0);
    EXPECT_EQ(FilsMachine(), static_cast<int>(combien));
  }
  ASSERT_EQ(sched_setaffinity(0, sizeof avant, &avant), 0);
}
#endif

// A signal meant for the process never lands on a worker: its handler would
// run there while the main thread holds the signals back around a file it
// has just made. Each worker finds INT, TERM and HUP blocked, though the
// thread that started it did not block them.
TEST(Equipe, WorkersBlockTheSignalsMeantForTheProcess) {
#ifdef __EMSCRIPTEN__
  GTEST_SKIP() << "the page's module has no worker threads and no signals";
#endif
  sigset_t avant;
  sigset_t aucun;
  sigemptyset(&aucun);
  ASSERT_EQ(pthread_sigmask(SIG_SETMASK, &aucun, &avant), 0);
  constexpr int kOuvriers = 4;
  std::atomic<int> faites{0}, bloques{0};
  TTravailDeFond travail;
  ASSERT_TRUE(travail.Demarrer(kOuvriers, kOuvriers, [&](int) {
    sigset_t masque;
    pthread_sigmask(SIG_BLOCK, nullptr, &masque);
    if (sigismember(&masque, SIGINT) && sigismember(&masque, SIGTERM) && sigismember(&masque, SIGHUP) &&
        !sigismember(&masque, SIGSEGV))
      ++bloques;
    ++faites;
  }));
  // Every task on a worker: the caller takes none before they are all done.
  for (int i = 0; i < 10000 && faites < kOuvriers; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  travail.Attendre();
  EXPECT_EQ(faites, kOuvriers);
  EXPECT_EQ(bloques, kOuvriers);
  sigset_t ici;
  pthread_sigmask(SIG_BLOCK, nullptr, &ici);
  EXPECT_FALSE(sigismember(&ici, SIGINT)) << "the caller's own mask is left as it was";
  pthread_sigmask(SIG_SETMASK, &avant, nullptr);
}
