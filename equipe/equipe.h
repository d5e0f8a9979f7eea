// SPDX-License-Identifier: MIT
// The process's worker threads, which share out a job's tasks with the caller.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>

// Runs tache(0) .. tache(n - 1), each once, on at most `fils` threads: the
// caller's and up to fils - 1 of the process's workers, which are started the
// first time they are needed and kept for the process. Returns when every
// task is done. The tasks must be independent of one another: which thread
// runs which, and in what order, is not fixed. The first exception a task
// raises is raised here, once every task has ended (the others still run).
// One job at a time: a call made while another runs (from a task, or from
// another thread) runs its tasks on the calling thread alone.
void Executer(int n, int fils, const std::function<void(int)>& tache);

// A job that runs on the workers while its caller goes on. Demarrer takes
// the workers, or is false when another job has them (nothing starts then);
// the tasks start at once on up to `ouvriers` workers, and Attendre runs
// those that no worker took on the caller's thread, waits for the others,
// gives the workers back and raises the first exception of a task. A task
// may wait for what the caller does meanwhile, but never for another task.
class TTravailDeFond {
 public:
  TTravailDeFond() = default;
  TTravailDeFond(const TTravailDeFond&) = delete;
  TTravailDeFond& operator=(const TTravailDeFond&) = delete;
  ~TTravailDeFond();  // waits, and drops the tasks' error

  bool Demarrer(int n, int ouvriers, std::function<void(int)> tache);
  bool EnCours() const { return enCours_; }
  void Attendre();

 private:
  bool enCours_ = false;
};

// How many threads the process may run at once (at least 1): the
// processors its affinity mask allows, where the system tells.
int FilsMachine();

// debut[0 .. n-1] = valeur, in slices on up to `fils` threads: the first
// write to each page of new room is then spread over the threads.
template <class T>
void RemplirEnTranches(T* debut, std::size_t n, const T& valeur, int fils) {
  constexpr std::size_t kTranche = std::size_t{1} << 20;  // bytes
  const std::size_t parTranche = std::max<std::size_t>(1, kTranche / sizeof(T));
  Executer(static_cast<int>((n + parTranche - 1) / parTranche), fils, [&](int i) {
    const std::size_t premier = static_cast<std::size_t>(i) * parTranche;
    std::fill(debut + premier, debut + std::min(n, premier + parTranche), valeur);
  });
}
