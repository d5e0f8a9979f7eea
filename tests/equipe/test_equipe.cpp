// SPDX-License-Identifier: MIT
// The worker threads: every task once, errors raised to the caller, no job inside a job.
#include <gtest/gtest.h>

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
