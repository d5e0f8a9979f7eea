// SPDX-License-Identifier: MIT
// Atomic outputs interrupted by a signal, and the temporary's name within the file-name limit.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <fstream>
#include <string>
#include <vector>

#include "fichiers/cible_ecriture.h"
#include "fichiers/ecriture.h"
#include "fichiers/nettoyage_signaux.h"
#include "tests/cli/outil.h"

namespace {

namespace fs = std::filesystem;

using SortieAtomique = OutilEnDossier;

std::vector<std::string> Noms(const fs::path& dossier) {
  std::vector<std::string> noms;
  for (const auto& e : fs::directory_iterator(dossier)) noms.push_back(e.path().filename().string());
  return noms;
}

// The child starts from the default disposition of the four signals, not
// from what the test inherited: under nohup or a shell that ignores SIGINT
// the handler would rightly leave them ignored and the signal never end it.
void SignauxParDefaut() {
  sigset_t s;
  sigemptyset(&s);
  for (const int n : {SIGINT, SIGTERM, SIGHUP, SIGPIPE}) {
    signal(n, SIG_DFL);
    sigaddset(&s, n);
  }
  sigprocmask(SIG_UNBLOCK, &s, nullptr);
}

// A child that, once preparer has run, writes half of a new cible and waits
// there for ever; returned once the half is written (-1: no child).
pid_t EcritureSuspendue(const std::string& cible, const std::function<void()>& preparer) {
  int tube[2];
  if (pipe(tube) != 0) return -1;
  const pid_t enfant = fork();
  if (enfant == 0) {
    close(tube[0]);
    preparer();
    EcrireAtomique(cible, [&](std::FILE* f) {
      std::fputs("half a new file", f);
      std::fflush(f);
      (void)write(tube[1], "x", 1);
      for (;;) sleep(1000);  // not pause(): ThreadSanitizer hands a signal over only in the calls it watches
    });
    _exit(0);
  }
  close(tube[1]);
  char c;
  const bool ecrit = enfant > 0 && read(tube[0], &c, 1) == 1;
  close(tube[0]);
  return ecrit ? enfant : -1;
}

// A write stopped by each signal while its temporary exists: the temporary
// goes, the older file stays, the process ends with 128 + the signal.
// `ignore` is a signal the child ignores before the handlers are installed,
// as nohup does: it must stay ignored, the others still clean up.
TEST_F(SortieAtomique, SignalsRemoveTheTemporaryAndExitWith128PlusTheSignal) {
  struct Cas {
    int signal;
    int ignore;
  };
  for (const Cas cas : {Cas{SIGINT, 0}, Cas{SIGTERM, 0}, Cas{SIGHUP, 0}, Cas{SIGPIPE, 0}, Cas{SIGTERM, SIGHUP},
                        Cas{SIGTERM, SIGINT}}) {
    const int signal = cas.signal;
    const std::string cible = Chemin("ancien.txt");
    std::ofstream(cible) << "older";
    const pid_t enfant = EcritureSuspendue(cible, [&] {
      SignauxParDefaut();
      PermettreFichierAnonyme(false);  // the named temporary, which the handler removes
      if (cas.ignore) ::signal(cas.ignore, SIG_IGN);
      InstallerNettoyageSignaux();
    });
    ASSERT_GT(enfant, 0);
    EXPECT_EQ(Noms(dossier_).size(), 2u) << "the temporary should be there while the write goes on";
    // The ignored signal goes first: had it been caught, the status would be its own.
    if (cas.ignore) kill(enfant, cas.ignore);
    kill(enfant, signal);
    int etat = 0;
    ASSERT_EQ(waitpid(enfant, &etat, 0), enfant);
    ASSERT_TRUE(WIFEXITED(etat)) << signal;
    EXPECT_EQ(WEXITSTATUS(etat), 128 + signal);
    EXPECT_EQ(LireFichier(cible), "older");
    EXPECT_EQ(Noms(dossier_), std::vector<std::string>{"ancien.txt"}) << signal;
  }
}

// Where the file system allows a file without a name, nothing shows in the
// folder while the write goes on, and a process killed outright (SIGKILL,
// which no handler sees) leaves nothing: the older file stays alone.
TEST_F(SortieAtomique, AProcessKilledOutrightLeavesNothing) {
  const int essai = open(dossier_.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
  if (essai < 0) GTEST_SKIP() << "no O_TMPFILE on " << dossier_ << ": the named temporary is used";
  close(essai);
  const std::string cible = Chemin("ancien.txt");
  std::ofstream(cible) << "older";
  const pid_t enfant = EcritureSuspendue(cible, [] {});
  ASSERT_GT(enfant, 0);
  EXPECT_EQ(Noms(dossier_), std::vector<std::string>{"ancien.txt"}) << "a temporary shows while the write goes on";
  kill(enfant, SIGKILL);
  int etat = 0;
  ASSERT_EQ(waitpid(enfant, &etat, 0), enfant);
  EXPECT_TRUE(WIFSIGNALED(etat));
  EXPECT_EQ(LireFichier(cible), "older");
  EXPECT_EQ(Noms(dossier_), std::vector<std::string>{"ancien.txt"});
  // And a write that ends puts the file in place, its mode as before.
  chmod(cible.c_str(), 0640);
  EcrireAtomique(cible, [](std::FILE* f) { std::fputs("new", f); });
  EXPECT_EQ(LireFichier(cible), "new");
  struct stat e;
  ASSERT_EQ(stat(cible.c_str(), &e), 0);
  EXPECT_EQ(e.st_mode & 07777, 0640u);
  EXPECT_EQ(Noms(dossier_), std::vector<std::string>{"ancien.txt"});
}

// The temporary is hidden, named after its file, and never longer than the
// folder allows, however long the name.
TEST_F(SortieAtomique, TemporaryNameStaysWithinTheLimit) {
  const long limite = pathconf(dossier_.c_str(), _PC_NAME_MAX);
  ASSERT_GT(limite, 8);
  for (const size_t longueur : {size_t{1}, size_t(limite) - 8, size_t(limite) - 7, size_t(limite)}) {
    const std::string nom(longueur, 'n');
    const std::string modele = ModeleTemporaire(dossier_.string(), Chemin(nom));
    const std::string fichier = fs::path(modele).filename().string();
    EXPECT_EQ(fs::path(modele).parent_path(), dossier_);
    EXPECT_LE(fichier.size(), static_cast<size_t>(limite)) << longueur;
    std::string attendu(1, '.');
    attendu.append(nom, 0, std::min(longueur, size_t(limite) - 8)).append(".XXXXXX");
    EXPECT_EQ(fichier, attendu);
    EcrireAtomique(Chemin(nom), [](std::FILE* f) { std::fputs("new", f); });
    EXPECT_EQ(LireFichier(Chemin(nom)), "new") << longueur;
    fs::remove(Chemin(nom));
  }
}

}  // namespace
