// SPDX-License-Identifier: MIT
// Atomic file replacement: a temporary file, fsync, rename; special files written as they are.
#include "fichiers/ecriture.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>
#include <string>

#include "fichiers/cible_ecriture.h"
#include "fichiers/nettoyage_signaux.h"
#include "fichiers/raison_systeme.h"

namespace {

[[noreturn]] void Echec(const std::string& chemin, const std::string& raison) {
  throw EErreurEcriture("impossible d'écrire " + SansControle(chemin) + " : " + raison);
}

bool AnonymePermis = true;

// The first error of the stream's last steps: a full disk often shows only
// at fflush or fsync, never at the writes themselves.
int Vider(std::FILE* f, bool synchroniser) {
  int erreur = 0;
  if (std::ferror(f)) erreur = errno ? errno : EIO;
  if (!erreur && std::fflush(f) != 0) erreur = errno;
  if (!erreur && synchroniser && fsync(fileno(f)) != 0) erreur = errno;
  return erreur;
}

int Terminer(std::FILE* f, bool synchroniser) {
  int erreur = Vider(f, synchroniser);
  if (std::fclose(f) != 0 && !erreur) erreur = errno;
  return erreur;
}

// The new file without a name, where the file system allows it (O_TMPFILE):
// nothing shows in the folder until it is complete, and a process killed
// outright (SIGKILL) leaves nothing behind. -1 where it does not: the caller
// then makes a named temporary. Linking it in needs /proc.
int FichierAnonyme(const std::string& dossier) {
#ifdef O_TMPFILE
  if (!AnonymePermis || access("/proc/self/fd", X_OK) != 0) return -1;
  return open(dossier.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
#else
  (void)dossier;
  return -1;
#endif
}

// The anonymous file fd put in cible's place: linked under a hidden name
// beside it that no file has, renamed onto it, both with the signals held
// back (so that nothing but SIGKILL in those two calls leaves that name).
// Returns 0 or the errno of the failure.
int Lier(int fd, const std::string& dossier, const std::string& cible) {
  const std::string source = "/proc/self/fd/" + std::to_string(fd);
  static constexpr char kLettres[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::random_device hasard;
  for (int essai = 0; essai < 100; ++essai) {
    std::string nom = ModeleTemporaire(dossier, cible);
    for (size_t i = nom.size() - 6; i < nom.size(); ++i) nom[i] = kLettres[hasard() % (sizeof kLettres - 1)];
    const SignauxRetenus retenus;
    if (linkat(AT_FDCWD, source.c_str(), AT_FDCWD, nom.c_str(), AT_SYMLINK_FOLLOW) != 0) {
      if (errno == EEXIST) continue;
      return errno;
    }
    if (rename(nom.c_str(), cible.c_str()) != 0) {
      const int e = errno;
      unlink(nom.c_str());
      return e;
    }
    return 0;
  }
  return EEXIST;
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

// Writes through fd (opened for chemin, or -1 with errno set) and closes it.
void EcrireSur(int fd, const std::string& chemin, const std::function<void(std::FILE*)>& ecrire) {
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

// A device, FIFO or socket: opened as a redirect opens it, nothing renamed.
// An open descriptor named by a path: this process's own is written through
// a copy, so that the writes go where a redirect's go (at its offset,
// appended where it appends) and the file it has open is never replaced;
// another process's is opened to append.
void EcrireDirect(const CibleEcriture& cible, const std::function<void(std::FILE*)>& ecrire) {
  int fd;
  if (cible.genre == GenreCible::Descripteur && cible.descripteur >= 0)
    fd = fcntl(cible.descripteur, F_DUPFD_CLOEXEC, 3);
  else
    fd = open(cible.chemin.c_str(),
              O_WRONLY | O_NOCTTY | O_CLOEXEC | (cible.genre == GenreCible::Descripteur ? O_APPEND : 0));
  EcrireSur(fd, cible.chemin, ecrire);
}

}  // namespace

void EcrireAtomique(const std::string& chemin, const std::function<void(std::FILE*)>& ecrire) {
  if (chemin.empty()) Echec(chemin, "nom de fichier vide");
  const CibleEcriture cible = ResoudreCible(chemin);
  if (cible.genre == GenreCible::Dossier) Echec(chemin, "c'est un dossier");
  if (cible.genre == GenreCible::Special || cible.genre == GenreCible::Descripteur) return EcrireDirect(cible, ecrire);
  if (cible.genre == GenreCible::Ordinaire && faccessat(AT_FDCWD, cible.chemin.c_str(), W_OK, AT_EACCESS) != 0)
    Echec(chemin, RaisonSysteme(errno));

  const std::string dossier = DossierDe(cible.chemin);
  std::string temporaire = ModeleTemporaire(dossier, cible.chemin);
  int fd = FichierAnonyme(dossier);
  const bool anonyme = fd >= 0;
  if (!anonyme) {
    const SignauxRetenus retenus;
    fd = mkstemp(temporaire.data());
    if (fd >= 0) DeclarerTemporaire(temporaire.c_str());
  }
  if (fd < 0)
    Echec(chemin, "pas de fichier temporaire possible dans " + SansControle(dossier) + " : " + RaisonSysteme(errno));
  const auto abandonner = [&] {
    if (anonyme) return;  // nothing to take away: closing it is enough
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
  if (anonyme) {
    // Linked in while still open: its descriptor is what names it.
    if (const int fin = Vider(f, true); !erreur) erreur = fin;
    if (!erreur) erreur = Lier(fd, dossier, cible.chemin);
    if (std::fclose(f) != 0 && !erreur) erreur = errno;
  } else {
    if (const int fin = Terminer(f, true); !erreur) erreur = fin;
    if (!erreur) {
      const SignauxRetenus retenus;
      if (rename(temporaire.c_str(), cible.chemin.c_str()) != 0) erreur = errno;
      else DeclarerTemporaire(nullptr);
    }
  }
  if (erreur) {
    abandonner();
    Echec(chemin, RaisonSysteme(erreur));
  }
  SynchroniserDossier(dossier);
}

void PermettreFichierAnonyme(bool permis) { AnonymePermis = permis; }
