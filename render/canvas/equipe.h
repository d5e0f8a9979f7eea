// SPDX-License-Identifier: MIT
// The process's worker threads, which share out a job's tasks with the caller.
#pragma once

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

// How many threads the machine runs at once (at least 1).
int FilsMachine();
