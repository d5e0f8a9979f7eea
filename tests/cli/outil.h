// SPDX-License-Identifier: MIT
// What the tests of the headless tool share: a scratch directory of the test
// alone, and a run of the tool with its exit status and what it printed.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

struct Issue {
  int code = -1;  // the exit status, or 128 + the signal that ended the tool
  std::string sortie;
  std::string erreurs;
};

inline std::string LireFichier(const std::string& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

class OutilEnDossier : public ::testing::Test {
 protected:
  void SetUp() override {
    dossier_ = std::filesystem::temp_directory_path() /
               ("quelvan-outil-" + std::to_string(getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dossier_);
  }
  void TearDown() override { std::filesystem::remove_all(dossier_); }

  std::string Chemin(const std::string& nom) const { return (dossier_ / nom).string(); }

  // Runs the tool with the arguments (none may hold a single quote), under
  // the variables given ("env -u LC_ALL LANG=...", or none).
  Issue Lancer(const std::vector<std::string>& arguments, const std::string& environnement = "") const {
    std::string commande = environnement + " '" QUELVAN_RENDER "'";
    for (const std::string& a : arguments) commande += " '" + a + "'";
    commande += " >'" + Chemin("sortie") + "' 2>'" + Chemin("erreurs") + "'";
    const int etat = std::system(commande.c_str());
    Issue r;
    r.code = WIFEXITED(etat) ? WEXITSTATUS(etat) : 128 + WTERMSIG(etat);
    r.sortie = LireFichier(Chemin("sortie"));
    r.erreurs = LireFichier(Chemin("erreurs"));
    return r;
  }

  std::filesystem::path dossier_;
};
