// SPDX-License-Identifier: MIT
// Atomic file replacement: a temporary file, fsync, rename; special files written as they are.
#include "fichiers/ecriture.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "fichiers/cible_ecriture.h"
#include "fichiers/nettoyage_signaux.h"
#include "fichiers/raison_systeme.h"

namespace {

[[noreturn]] void Echec(const std::string& chemin, const std::string& raison) {
  throw EErreurEcriture("impossible d'écrire " + SansControle(chemin) + " : " + raison);
}

// The first error of the stream's last steps: a full disk often shows only
// at fflush or fsync, never at the writes themselves.
int Terminer(std::FILE* f, bool synchroniser) {
  int erreur = 0;
  if (std::ferror(f)) erreur = errno ? errno : EIO;
  if (!erreur && std::fflush(f) != 0) erreur = errno;
  if (!erreur && synchroniser && fsync(fileno(f)) != 0) erreur = errno;
  if (std::fclose(f) != 0 && !erreur) erreur = errno;
  return erreur;
}

// The mode and owner of the file replaced; a new file gets 0666 less the
// umask. Returns the errno of a failed change of mode, else 0.
int GarderIdentite(int fd, const CibleEcriture& cible) {
  if (cible.genre != GenreCible::Ordinaire) {
    const mode_t masque = umask(0);
    umask(masque);
    return fchmod(fd, 0666 & ~masque) == 0 ? 0 : errno;
  }
  const struct stat& e = cible.etat;
  bool proprietaire = true;
  if (e.st_uid != geteuid() || e.st_gid != getegid()) proprietaire = fchown(fd, e.st_uid, e.st_gid) == 0;
  if (!proprietaire) (void)fchown(fd, static_cast<uid_t>(-1), e.st_gid);  // the group at least, if ours
  // Set-user and set-group bits are kept only for the owner they were given to.
  return fchmod(fd, e.st_mode & (proprietaire ? 07777 : 0777)) == 0 ? 0 : errno;
}

// Makes the rename itself survive a crash; a failure here loses nothing.
void SynchroniserDossier(const std::string& dossier) {
  const int fd = open(dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

std::FILE* Flux(int fd, const std::string& chemin) {
  std::FILE* f = fdopen(fd, "wb");
  if (!f) {
    const int e = errno;
    close(fd);
    Echec(chemin, RaisonSysteme(e));
  }
  return f;
}

// A device, FIFO or socket: opened as a redirect opens it, nothing renamed.
void EcrireDirect(const std::string& chemin, const std::function<void(std::FILE*)>& ecrire) {
  const int fd = open(chemin.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) Echec(chemin, RaisonSysteme(errno));
  std::FILE* f = Flux(fd, chemin);
  try {
    ecrire(f);
  } catch (...) {
    std::fclose(f);
    throw;
  }
  if (const int erreur = Terminer(f, false)) Echec(chemin, RaisonSysteme(erreur));
}

}  // namespace

void EcrireAtomique(const std::string& chemin, const std::function<void(std::FILE*)>& ecrire) {
  if (chemin.empty()) Echec(chemin, "nom de fichier vide");
  const CibleEcriture cible = ResoudreCible(chemin);
  if (cible.genre == GenreCible::Dossier) Echec(chemin, "c'est un dossier");
  if (cible.genre == GenreCible::Special) return EcrireDirect(cible.chemin, ecrire);
  if (cible.genre == GenreCible::Ordinaire && faccessat(AT_FDCWD, cible.chemin.c_str(), W_OK, AT_EACCESS) != 0)
    Echec(chemin, RaisonSysteme(errno));

  const std::string dossier = DossierDe(cible.chemin);
  std::string temporaire = ModeleTemporaire(dossier, cible.chemin);
  int fd;
  {
    const SignauxRetenus retenus;
    fd = mkstemp(temporaire.data());
    if (fd >= 0) DeclarerTemporaire(temporaire.c_str());
  }
  if (fd < 0)
    Echec(chemin, "pas de fichier temporaire possible dans " + SansControle(dossier) + " : " + RaisonSysteme(errno));
  const auto abandonner = [&] {
    const SignauxRetenus retenus;
    unlink(temporaire.c_str());
    DeclarerTemporaire(nullptr);
  };
  std::FILE* f = nullptr;
  try {
    f = Flux(fd, chemin);
    ecrire(f);
  } catch (...) {
    if (f) std::fclose(f);
    abandonner();
    throw;
  }
  int erreur = GarderIdentite(fd, cible);
  if (const int fin = Terminer(f, true); !erreur) erreur = fin;
  if (!erreur) {
    const SignauxRetenus retenus;
    if (rename(temporaire.c_str(), cible.chemin.c_str()) != 0) erreur = errno;
    else DeclarerTemporaire(nullptr);
  }
  if (erreur) {
    abandonner();
    Echec(chemin, RaisonSysteme(erreur));
  }
  SynchroniserDossier(dossier);
}
