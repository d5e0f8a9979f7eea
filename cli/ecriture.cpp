// Atomic file replacement: a temporary file, fsync, rename.
#include "cli/ecriture.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

// Replaces a file by writing a hidden temporary beside it and renaming that onto the target once
// its bytes are on the disk. The caller's function fills the temporary through a stdio stream;
// mode, sync, close and rename follow in that order. System errors met on the way end in one
// exception carrying the target's name and the reason.
[[noreturn]] void Echec(const std::string& chemin, const std::string& raison) {
  throw EErreurEcriture("impossible d'écrire " + chemin + " : " + raison);
}

// "a/b.txt" gives "a", "/b.txt" gives "/" and "b.txt" gives ".".
std::string Dossier(const std::string& chemin) {
  const auto barre = chemin.rfind('/');
  if (barre == std::string::npos) return ".";
  if (barre == 0) return "/";
  return chemin.substr(0, barre);
}

mode_t ModeVoulu(const std::string& chemin) {
  struct stat etat;
  if (stat(chemin.c_str(), &etat) == 0) return etat.st_mode & 07777;
  // The umask can be read only by setting it, so it is put back at once; 022 gives 0644.
  const mode_t masque = umask(0);
  umask(masque);
  return 0666 & ~masque;
}

// Makes the rename itself survive a crash; a failure here loses nothing.
void SynchroniserDossier(const std::string& dossier) {
  const int fd = open(dossier.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

}  // namespace

void EcrireAtomique(const std::string& chemin, const std::function<void(std::FILE*)>& ecrire) {
  if (chemin.empty()) Echec(chemin, "nom de fichier vide");
  struct stat etat;
  if (stat(chemin.c_str(), &etat) == 0 && S_ISDIR(etat.st_mode)) Echec(chemin, "c'est un dossier");

  const std::string dossier = Dossier(chemin);
  const auto barre = chemin.rfind('/');
  const std::string nom = barre == std::string::npos ? chemin : chemin.substr(barre + 1);
  // Same directory as the target, because rename cannot cross file systems.
  std::string modele = dossier + "/." + nom + ".XXXXXX";
  const int fd = mkstemp(modele.data());
  if (fd < 0) Echec(chemin, std::strerror(errno));
  const std::string temporaire = modele;

  std::FILE* f = fdopen(fd, "wb");
  if (!f) {
    // Saved first, as close and unlink may change errno.
    const int e = errno;
    close(fd);
    unlink(temporaire.c_str());
    Echec(chemin, std::strerror(e));
  }
  try {
    ecrire(f);
  } catch (...) {
    std::fclose(f);
    unlink(temporaire.c_str());
    throw;
  }
  // Each step keeps the first error: a full disk often shows only at fflush
  // or fsync, never at the writes themselves.
  int erreur = 0;
  if (std::ferror(f)) erreur = errno ? errno : EIO;
  if (!erreur && std::fflush(f) != 0) erreur = errno;
  // mkstemp creates the file with mode 0600, so the wanted mode is set here, before the rename
  // shows it.
  if (!erreur && fchmod(fd, ModeVoulu(chemin)) != 0) erreur = errno;
  if (!erreur && fsync(fd) != 0) erreur = errno;
  // Runs even after an error, to release the descriptor, but never hides an earlier one.
  if (std::fclose(f) != 0 && !erreur) erreur = errno;
  if (!erreur && rename(temporaire.c_str(), chemin.c_str()) != 0) erreur = errno;
  if (erreur) {
    unlink(temporaire.c_str());
    Echec(chemin, std::strerror(erreur));
  }
  SynchroniserDossier(dossier);
}
