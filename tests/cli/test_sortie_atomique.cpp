// SPDX-License-Identifier: MIT
// Atomic outputs interrupted by a signal, and the temporary's name within the file-name limit.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <filesystem>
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

// A write stopped by each signal while its temporary exists: the temporary
// goes, the older file stays, the process ends with 128 + the signal.
TEST_F(SortieAtomique, SignalsRemoveTheTemporaryAndExitWith128PlusTheSignal) {
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    const std::string cible = Chemin("ancien.txt");
    std::ofstream(cible) << "older";
    int tube[2];
    ASSERT_EQ(pipe(tube), 0);
    const pid_t enfant = fork();
    ASSERT_GE(enfant, 0);
    if (enfant == 0) {
      close(tube[0]);
      InstallerNettoyageSignaux();
      EcrireAtomique(cible, [&](std::FILE* f) {
        std::fputs("half a new file", f);
        std::fflush(f);
        (void)write(tube[1], "x", 1);
        for (;;) pause();
      });
      _exit(0);
    }
    close(tube[1]);
    char c;
    ASSERT_EQ(read(tube[0], &c, 1), 1);
    close(tube[0]);
    EXPECT_EQ(Noms(dossier_).size(), 2u) << "the temporary should be there while the write goes on";
    kill(enfant, signal);
    int etat = 0;
    ASSERT_EQ(waitpid(enfant, &etat, 0), enfant);
    ASSERT_TRUE(WIFEXITED(etat)) << signal;
    EXPECT_EQ(WEXITSTATUS(etat), 128 + signal);
    EXPECT_EQ(LireFichier(cible), "older");
    EXPECT_EQ(Noms(dossier_), std::vector<std::string>{"ancien.txt"}) << signal;
  }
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
