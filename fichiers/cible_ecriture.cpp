// SPDX-License-Identifier: MIT
// Following an output path's links, and naming its temporary within the limits.
#include "fichiers/cible_ecriture.h"

#include <unistd.h>
#ifdef __linux__
#include <linux/magic.h>
#include <sys/statfs.h>
#endif

#include <cerrno>
#include <climits>
#include <string>
#include <vector>

#include "fichiers/ecriture.h"
#include "fichiers/raison_systeme.h"

namespace {

// Resolves an output path to what a write would really reach, and compares such targets.
// ResoudreCible walks the symbolic links one at a time, stops at a descriptor under /proc, and at
// the end checks its walk against the file that stat reaches. EstSortieStandard and MemeCible
// build on its result and compare device and inode numbers rather than spellings. ModeleTemporaire
// works on text alone, apart from asking the folder for its name limit. No state is kept between
// calls, so an answer holds for the moment it was taken.
constexpr int kLiensMax = 40;  // as the system itself follows them

std::string NomDe(const std::string& chemin) {
  const auto barre = chemin.rfind('/');
  return barre == std::string::npos ? chemin : chemin.substr(barre + 1);
}

bool LireLien(const std::string& lien, std::string& texte) {
  std::vector<char> tampon(PATH_MAX + 1);
  const ssize_t n = readlink(lien.c_str(), tampon.data(), tampon.size());
  // readlink writes no final zero and cuts a long text without an error, so a result that fills
  // the buffer counts as a failure.
  if (n < 0 || static_cast<size_t>(n) >= tampon.size()) return false;
  texte.assign(tampon.data(), static_cast<size_t>(n));
  return true;
}

// Whether lien is an entry of a descriptor folder of /proc (its folder on
// the proc file system and named fd, its name a number): *numero is then
// the descriptor, *propre whether the folder is this process's own.
bool LienDescripteur(const std::string& lien, int* numero, bool* propre) {
  const std::string nom = NomDe(lien), dossier = DossierDe(lien);
  // At most nine digits, so that std::stoi cannot overflow an int: 999999999 fits, 9999999999
  // would throw.
  if (nom.empty() || nom.size() > 9 || nom.find_first_not_of("0123456789") != std::string::npos) return false;
  if (NomDe(dossier) != "fd") return false;
#ifdef __linux__
  struct statfs fs;
  if (statfs(dossier.c_str(), &fs) != 0 || fs.f_type != PROC_SUPER_MAGIC) return false;
#else
  return false;  // the descriptors under /proc are Linux's
#endif
  struct stat d, soi;
  *numero = std::stoi(nom);
  *propre = stat(dossier.c_str(), &d) == 0 && stat("/proc/self/fd", &soi) == 0 && d.st_dev == soi.st_dev &&
            d.st_ino == soi.st_ino;
  return true;
}

GenreCible Genre(const struct stat& e) {
  if (S_ISREG(e.st_mode)) return GenreCible::Ordinaire;
  if (S_ISDIR(e.st_mode)) return GenreCible::Dossier;
  return GenreCible::Special;
}

}  // namespace

std::string DossierDe(const std::string& chemin) {
  const auto barre = chemin.rfind('/');
  if (barre == std::string::npos) return ".";
  if (barre == 0) return "/";
  return chemin.substr(0, barre);
}

CibleEcriture ResoudreCible(const std::string& chemin) {
  CibleEcriture c;
  c.chemin = chemin;
  struct stat lien;
  if (lstat(chemin.c_str(), &lien) != 0 || !S_ISLNK(lien.st_mode)) {
    if (stat(chemin.c_str(), &c.etat) == 0) c.genre = Genre(c.etat);
    return c;
  }
  // What the system reaches by itself, kept in c.etat as the reference for the check after the
  // walk.
  const bool atteint = stat(chemin.c_str(), &c.etat) == 0;
  int liens = 0;
  std::string texte;
  while (lstat(c.chemin.c_str(), &lien) == 0 && S_ISLNK(lien.st_mode)) {
    bool propre = false;
    if (LienDescripteur(c.chemin, &c.descripteur, &propre)) {
      c.genre = GenreCible::Descripteur;
      if (!propre) c.descripteur = -1;
      if (!atteint) c.etat = {};
      return c;
    }
    if (++liens > kLiensMax)
      throw EErreurEcriture("impossible d'écrire " + SansControle(chemin) + " : " + RaisonSysteme(ELOOP));
    if (!LireLien(c.chemin, texte)) break;
    // A relative text counts from the link's own folder, not from the working directory: a/lien
    // holding ../x gives a/../x.
    c.chemin = texte[0] == '/' ? texte : DossierDe(c.chemin) + "/" + texte;
  }
  struct stat fin;
  const bool trouve = stat(c.chemin.c_str(), &fin) == 0;
  // Both must be absent, or both be the same device and inode; a walk that ended elsewhere is
  // given up for the path as it was received.
  if (atteint != trouve || (atteint && (fin.st_dev != c.etat.st_dev || fin.st_ino != c.etat.st_ino))) {
    c.chemin = chemin;
    c.genre = GenreCible::Special;
    return c;
  }
  if (atteint) c.genre = Genre(c.etat);
  return c;
}

std::string ModeleTemporaire(const std::string& dossier, const std::string& cible) {
  long limite = pathconf(dossier.c_str(), _PC_NAME_MAX);
  if (limite <= 0) limite = NAME_MAX;
  const std::string nom = NomDe(cible);
  const size_t ajout = 8;  // "." before, ".XXXXXX" after
  // With a limit of 255, 247 bytes of the name are kept: 1 + 247 + 7 = 255.
  const size_t garde = static_cast<size_t>(limite) > ajout ? static_cast<size_t>(limite) - ajout : 0;
  return dossier + "/." + nom.substr(0, garde) + ".XXXXXX";
}

bool EstSortieStandard(const std::string& chemin) {
  try {
    const CibleEcriture c = ResoudreCible(chemin);
    if (c.genre == GenreCible::Descripteur && c.descripteur == 1) return true;
    struct stat sortie;
    // An absent target has no etat to compare. Character devices are left out because a terminal
    // or /dev/null open as output is shared by unrelated writers.
    return c.genre != GenreCible::Absent && fstat(1, &sortie) == 0 && !S_ISCHR(sortie.st_mode) &&
           sortie.st_dev == c.etat.st_dev && sortie.st_ino == c.etat.st_ino;
  } catch (const EErreurEcriture&) {
    return false;
  }
}

bool MemeCible(const std::string& a, const std::string& b) {
  if (a == b) return true;
  try {
    const CibleEcriture ca = ResoudreCible(a), cb = ResoudreCible(b);
    if (ca.genre != GenreCible::Absent && cb.genre != GenreCible::Absent)
      return ca.etat.st_dev == cb.etat.st_dev && ca.etat.st_ino == cb.etat.st_ino;
    // At least one target is absent here. If only one is, the kinds differ and the answer is no;
    // past this line both are absent, and only name and folder can tell.
    if (ca.genre != cb.genre || NomDe(ca.chemin) != NomDe(cb.chemin)) return false;
    struct stat da, db;
    return stat(DossierDe(ca.chemin).c_str(), &da) == 0 && stat(DossierDe(cb.chemin).c_str(), &db) == 0 &&
           da.st_dev == db.st_dev && da.st_ino == db.st_ino;
  } catch (const EErreurEcriture&) {
    return false;
  }
}
