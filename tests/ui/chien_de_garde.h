// SPDX-License-Identifier: MIT
// A watchdog for long test runs: ends the process when the steps stop coming.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

// Ends the process if the program stops answering: no step for too long
// means a pass or a dialog that never returns.
class Chien {
 public:
  explicit Chien(unsigned long graine) : graine_(graine), fil_([this] { Garder(); }) {}
  ~Chien() {
    {
      std::lock_guard<std::mutex> verrou(m_);
      fini_ = true;
    }
    cv_.notify_all();
    fil_.join();
  }
  void Signe(int pas) { pas_ = pas, dernier_ = Maintenant(); }

 private:
  static long Maintenant() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
  }
  void Garder() {
    std::unique_lock<std::mutex> verrou(m_);
    while (!cv_.wait_for(verrou, std::chrono::seconds(1), [this] { return fini_; })) {
      if (Maintenant() - dernier_ > 120) {
        std::fprintf(stderr, "endurance: no answer for 120 s after step %d (QUELVAN_GRAINE=%lu)\n", pas_.load(),
                     graine_);
        std::abort();
      }
    }
  }
  unsigned long graine_;
  std::atomic<int> pas_{0};
  std::atomic<long> dernier_{Maintenant()};
  std::mutex m_;
  std::condition_variable cv_;
  bool fini_ = false;
  std::thread fil_;
};
