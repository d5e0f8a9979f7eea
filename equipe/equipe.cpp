// SPDX-License-Identifier: MIT
// Worker threads parked on a condition, woken for each job.
#include "equipe/equipe.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "equipe/systeme_fils.h"

namespace {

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

  // The workers for one job at a time.
  bool Prendre() { return !occupee_.exchange(true); }

  // Hands out tache(0 .. n-1) to up to `places` workers; the caller takes
  // the rest at Finir.
  void Lancer(int n, int places, std::function<void(int)> tache) {
    Embaucher(std::min(places, n));
    std::lock_guard<std::mutex> verrou(mutex_);
    tache_ = std::move(tache);
    n_ = n;
    suivante_ = 0;
    erreur_ = nullptr;
    places_ = std::min({places, n, static_cast<int>(fils_.size())});
    ouvert_ = true;
    ++generation_;
    reveil_.notify_all();
  }

  // The caller's share, then the wait for the workers' tasks; the workers
  // are given back, and the first error raised.
  void Finir() {
    Travailler();
    std::exception_ptr erreur;
    {
      std::unique_lock<std::mutex> verrou(mutex_);
      ouvert_ = false;
      fini_.wait(verrou, [&] { return actifs_ == 0; });
      erreur = erreur_;
      erreur_ = nullptr;
      tache_ = nullptr;
    }
    occupee_ = false;
    if (erreur) std::rethrow_exception(erreur);
  }

 private:
  // Starts workers up to `nombre`; a thread the system refuses leaves its
  // share to the others and to the caller. A worker is born with the
  // asynchronous signals blocked: SIGINT, SIGTERM, SIGHUP and the like reach
  // a thread that handles them, never a worker, whose handler could end the
  // process while the main thread holds them back.
  void Embaucher(int nombre) {
    nombre = std::min(nombre, kMaxFils);
    if (static_cast<int>(fils_.size()) >= nombre) return;
    const SignauxBloquesPourFils bloques;
    while (static_cast<int>(fils_.size()) < nombre) {
      try {
        fils_.emplace_back([this] { Boucle(); });
      } catch (const std::exception&) {
        break;
      }
    }
  }

  void Travailler() {
    for (int i; (i = suivante_.fetch_add(1)) < n_;) {
      try {
        tache_(i);
      } catch (...) {
        std::lock_guard<std::mutex> verrou(mutex_);
        if (!erreur_) erreur_ = std::current_exception();
      }
    }
  }

  void Boucle() {
    uint64_t vue = 0;
    std::unique_lock<std::mutex> verrou(mutex_);
    for (;;) {
      reveil_.wait(verrou, [&] { return arret_ || (ouvert_ && generation_ != vue); });
      if (arret_) return;
      vue = generation_;
      if (places_ <= 0) continue;
      --places_;
      ++actifs_;
      verrou.unlock();
      Travailler();
      verrou.lock();
      if (--actifs_ == 0) fini_.notify_all();
    }
  }

  static constexpr int kMaxFils = 63;
  std::mutex mutex_;
  std::condition_variable reveil_;
  std::condition_variable fini_;
  std::vector<std::thread> fils_;
  std::function<void(int)> tache_;  // set before the job opens, cleared once it is over
  int n_ = 0;
  std::atomic<int> suivante_{0};
  std::exception_ptr erreur_;  // the first, under the lock
  uint64_t generation_ = 0;
  int places_ = 0;
  int actifs_ = 0;
  bool ouvert_ = false;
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
  if (fils <= 1 || n == 1 || !Equipe().Prendre()) return EnSerie(n, tache);
  Equipe().Lancer(n, fils - 1, [&tache](int i) { tache(i); });
  Equipe().Finir();
}

TTravailDeFond::~TTravailDeFond() {
  try {
    Attendre();
  } catch (...) {
  }
}

bool TTravailDeFond::Demarrer(int n, int ouvriers, std::function<void(int)> tache) {
  if (enCours_ || n <= 0 || !Equipe().Prendre()) return false;
  Equipe().Lancer(n, ouvriers, std::move(tache));
  enCours_ = true;
  return true;
}

void TTravailDeFond::Attendre() {
  if (!enCours_) return;
  enCours_ = false;
  Equipe().Finir();
}

int FilsMachine() { return ProcesseursPermis(); }
