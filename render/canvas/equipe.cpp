// SPDX-License-Identifier: MIT
// Worker threads parked on a condition, woken for each job.
#include "render/canvas/equipe.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// Runs numbered tasks on the calling thread and a pool of parked workers. Executer loops on the
// calling thread for a single task, a single thread or a pool already claimed; otherwise Lancer
// keeps the job on its own stack, posts it under the mutex with a new generation number and works
// on it beside the woken workers. They draw task indices from one atomic counter, and Lancer
// returns once no worker holds the job.
struct TTravail {
  const std::function<void(int)>* tache = nullptr;
  int n = 0;
  int places = 0;                // workers that may join, besides the caller
  std::atomic<int> suivante{0};  // next task to hand out
  std::exception_ptr erreur;     // the first, under the lock
};

class TEquipe {
 public:
  ~TEquipe() {
    {
      std::lock_guard<std::mutex> verrou(mutex_);
      arret_ = true;
    }
    reveil_.notify_all();
    for (std::thread& t : fils_) t.join();
  }

  // Claims the pool: exchange returns the former value, so false means the caller now holds it and
  // must go on to Lancer, which gives it back.
  bool Occupee() { return occupee_.exchange(true); }

  void Lancer(int n, int fils, const std::function<void(int)>& tache) {
    TTravail travail;
    travail.tache = &tache;
    travail.n = n;
    Embaucher(std::min(fils - 1, n - 1));
    {
      std::lock_guard<std::mutex> verrou(mutex_);
      // With n = 3 and fils = 8 this is at most 2, the caller being the third thread; the cap
      // matters because an earlier job may have left more workers.
      travail.places = std::min({fils - 1, n - 1, static_cast<int>(fils_.size())});
      courant_ = &travail;
      ++generation_;
      actifs_ = 0;
    }
    reveil_.notify_all();
    Travailler(travail);
    {
      // The job lives in this frame: wait until no worker still holds it.
      std::unique_lock<std::mutex> verrou(mutex_);
      // Cleared under the lock, so a worker waking late finds no job rather than one whose frame
      // is gone.
      courant_ = nullptr;
      fini_.wait(verrou, [&] { return actifs_ == 0; });
    }
    occupee_ = false;
    if (travail.erreur) std::rethrow_exception(travail.erreur);
  }

 private:
  // Starts workers up to `nombre`; a thread the system refuses leaves its
  // share to the others.
  void Embaucher(int nombre) {
    nombre = std::min(nombre, kMaxFils);
    while (static_cast<int>(fils_.size()) < nombre) {
      try {
        fils_.emplace_back([this] { Boucle(); });
      } catch (const std::exception&) {
        return;
      }
    }
  }

  void Travailler(TTravail& t) {
    for (int i; (i = t.suivante.fetch_add(1)) < t.n;) {
      try {
        (*t.tache)(i);
      } catch (...) {
        std::lock_guard<std::mutex> verrou(mutex_);
        if (!t.erreur) t.erreur = std::current_exception();
      }
    }
  }

  void Boucle() {
    uint64_t vue = 0;
    std::unique_lock<std::mutex> verrou(mutex_);
    for (;;) {
      reveil_.wait(verrou, [&] { return arret_ || (courant_ && generation_ != vue); });
      if (arret_) return;
      // Noted before the check on places, so a worker that finds none left sleeps until the next
      // job instead of spinning on this one.
      vue = generation_;
      TTravail* t = courant_;
      if (t->places <= 0) continue;
      --t->places;
      ++actifs_;
      verrou.unlock();
      Travailler(*t);
      verrou.lock();
      if (--actifs_ == 0) fini_.notify_all();
    }
  }

  static constexpr int kMaxFils = 63;
  std::mutex mutex_;
  std::condition_variable reveil_;
  std::condition_variable fini_;
  std::vector<std::thread> fils_;
  TTravail* courant_ = nullptr;
  uint64_t generation_ = 0;
  int actifs_ = 0;
  bool arret_ = false;
  std::atomic<bool> occupee_{false};
};

TEquipe& Equipe() {
  static TEquipe equipe;
  return equipe;
}

void EnSerie(int n, const std::function<void(int)>& tache) {
  std::exception_ptr erreur;
  for (int i = 0; i < n; ++i) {
    try {
      tache(i);
    } catch (...) {
      if (!erreur) erreur = std::current_exception();
    }
  }
  if (erreur) std::rethrow_exception(erreur);
}

}  // namespace

void Executer(int n, int fils, const std::function<void(int)>& tache) {
  if (n <= 0) return;
  if (fils <= 1 || n == 1) return EnSerie(n, tache);
  TEquipe& equipe = Equipe();
  if (equipe.Occupee()) return EnSerie(n, tache);
  equipe.Lancer(n, fils, tache);
}

// hardware_concurrency may return 0 when the count is unknown.
int FilsMachine() { return static_cast<int>(std::max(1u, std::thread::hardware_concurrency())); }
