// SPDX-License-Identifier: MIT
// The headless tool given bad input: the exit status and message a user sees.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/ligne.h"
#include "fichiers/parametres_fichier.h"
#include "tests/cli/outil.h"
#include "tests/cli/png_fabrique.h"

namespace {

bool Existe(const std::string& chemin) { return access(chemin.c_str(), F_OK) == 0; }

using OutilEntreesInvalides = OutilEnDossier;

// A malformed option, or a --depuis file that is missing or no picture of
// ours: exit 2, the option named, nothing written.
TEST_F(OutilEntreesInvalides, MalformedOptionExitsTwoWithAMessageNamingIt) {
  std::ofstream(Chemin("texte.png")) << "numero=1 iterations=7\n";
  struct { std::vector<std::string> args; std::string mot; } const cas[] = {
      {{"--numero", "abc"}, "--numero"},
      {{"--numero", ""}, "--numero"},
      {{"--numero", "-"}, "--numero"},
      {{"--numero", "2147483648"}, "--numero"},
      {{"--numero", "-2147483649"}, "--numero"},
      {{"--iterations", "1.5"}, "--iterations"},
      {{"--iterations", "1,5"}, "--iterations"},
      {{"--altitude", "7O"}, "--altitude"},
      {{"--azimut", "+"}, "--azimut"},
      {{"--elevation", "9e1"}, "--elevation"},
      {{"--niveau-mer", "0x10"}, "--niveau-mer"},
      {{"--regularite", " 3"}, "--regularite"},
      {{"--lumiere-azimut", "--"}, "--lumiere-azimut"},
      {{"--lumiere-elevation", "35 "}, "--lumiere-elevation"},
      {{"--mode", "Carte"}, "--mode"},
      {{"--dessin", ""}, "--dessin"},
      {{"--mer", "1"}, "--mer"},
      {{"--taille", "591"}, "--taille"},
      {{"--taille", "0x441"}, "--taille"},
      {{"--taille", "8193x1"}, "--taille"},
      {{"--taille", "x"}, "--taille"},
      {{"--image", "dessin.jpg"}, "--image"},
      {{"--image", ""}, "--image"},
      {{"--hauteurs", ""}, "--hauteurs"},
      {{"--journal", ""}, "--journal"},
      {{"--affinage", "4"}, "--affinage"},  // out of range: refused, not cut
      {{"--affinage", "-1"}, "--affinage"},
      {{"--affinage", "1.5"}, "--affinage"},
      {{"--socle", "0"}, "--socle"},
      {{"--socle", "-3"}, "--socle"},
      {{"--socle", "1000001"}, "--socle"},
      {{"--socle", "Auto"}, "--socle"},
      {{"--altitude"}, "--altitude"},
      {{"--couleur", "rouge"}, "--couleur"},
      {{"--version=2"}, "--version"},
      {{"-n", "1"}, "-n"},
      {{"--depuis", Chemin("absent.png")}, "--depuis"},
      {{"--depuis", Chemin("texte.png")}, "--depuis"},
      {{"--depuis", ""}, "--depuis"},
  };
  for (const auto& c : cas) {
    std::vector<std::string> args = c.args;
    args.insert(args.end(), {"--image", Chemin("a.png")});
    const Issue r = Lancer(args);
    EXPECT_EQ(r.code, 2) << c.args[0] << " " << r.erreurs;
    EXPECT_NE(r.erreurs.find(c.mot), std::string::npos) << r.erreurs;
    EXPECT_EQ(r.sortie, "") << c.args[0];
    EXPECT_FALSE(Existe(Chemin("a.png"))) << c.args[0] << ": a picture was written";
  }
}

TEST_F(OutilEntreesInvalides, NothingToDoExitsTwo) {
  const Issue r = Lancer({"--numero", "4"});
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.erreurs.find("--hauteurs"), std::string::npos) << r.erreurs;
}

// A value beyond a bounded field's bounds gives what the bound gives, as the
// dialog's field reads it: the same heights and the same drawn facets.
TEST_F(OutilEntreesInvalides, BoundedValuesAreCutToTheirBounds) {
  struct { std::vector<std::string> hors, borne; } const cas[] = {
      {{"--iterations", "0"}, {"--iterations", "1"}},
      {{"--iterations", "-2147483648"}, {"--iterations", "1"}},
      {{"--iterations", "3", "--altitude", "5"}, {"--iterations", "3", "--altitude", "10"}},
      {{"--iterations", "3", "--altitude", "2147483647"}, {"--iterations", "3", "--altitude", "1000"}},
      {{"--azimut", "-2147483648"}, {"--azimut", "-360"}},
      {{"--azimut", "361"}, {"--azimut", "360"}},
      {{"--elevation", "-1"}, {"--elevation", "0"}},
      {{"--elevation", "2147483647"}, {"--elevation", "90"}},
      {{"--lumiere-azimut", "1000"}, {"--lumiere-azimut", "360"}},
      {{"--lumiere-elevation", "-90"}, {"--lumiere-elevation", "0"}},
      {{"--regularite", "9"}, {"--regularite", "4"}},
      {{"--regularite", "-5"}, {"--regularite", "1"}},
  };
  // The case's values come last: they win over the base's.
  const auto lancer = [this](const std::vector<std::string>& valeurs, const std::string& nom) {
    std::vector<std::string> a = {"--iterations", "4", "--taille", "96x64", "--hauteurs", "-", "--image",
                                  Chemin(nom + ".png"), "--journal", Chemin(nom + ".txt")};
    a.insert(a.end(), valeurs.begin(), valeurs.end());
    return Lancer(a);
  };
  for (const auto& c : cas) {
    const Issue ra = lancer(c.hors, "a"), rb = lancer(c.borne, "b");
    ASSERT_EQ(ra.code, 0) << c.hors[0] << " " << ra.erreurs;
    ASSERT_EQ(rb.code, 0) << c.borne[0] << " " << rb.erreurs;
    EXPECT_FALSE(ra.sortie.empty()) << c.hors[0];
    EXPECT_EQ(ra.sortie, rb.sortie) << c.hors[0] << " " << c.hors[1];
    const std::string ja = LireFichier(Chemin("a.txt"));
    EXPECT_FALSE(ja.empty()) << c.hors[0];
    EXPECT_EQ(ja, LireFichier(Chemin("b.txt"))) << c.hors[0] << " " << c.hors[1];
  }
}

// The zoom text is read with a decimal point whatever the locale: what is no
// number, or beyond single precision, is an option error (exit 2, the option
// named, control bytes escaped) before any file is written; 0 and -0 draw.
TEST_F(OutilEntreesInvalides, ZoomTextIsCheckedWithTheOptions) {
  struct { std::string texte; int code; std::string message; } const cas[] = {
      {"abc", 2, "--grossissement : « abc » n'est ni auto ni un nombre réel"},
      {"", 2, "--grossissement : «  » n'est ni auto"},
      {"nan", 2, "--grossissement : « nan » n'est ni auto"},
      {"inf", 2, "--grossissement : « inf » n'est ni auto"},
      {"1,5", 2, "--grossissement : « 1,5 » n'est ni auto"},
      {"AUTO", 2, "--grossissement : « AUTO » n'est ni auto"},
      {"1\n5", 2, "--grossissement : « 1\\x0A5 » n'est ni auto"},
      {"1e39", 2, "--grossissement : « 1e39 » dépasse les réels simple précision"},
      {"1.5", 0, ""},
      {"0", 0, ""},
      {"-0", 0, ""},
  };
  const std::string hauteurs = Chemin("h.txt");
  for (const auto& c : cas) {
    const std::string png = Chemin("z.png");
    std::ofstream(hauteurs) << "older";
    const Issue r = Lancer({"--iterations", "4", "--taille", "64x48", "--hauteurs", hauteurs, "--grossissement",
                            c.texte, "--image", png});
    EXPECT_EQ(r.code, c.code) << "'" << c.texte << "' " << r.erreurs;
    if (c.code == 0) {
      EXPECT_TRUE(Existe(png)) << c.texte;
    } else {
      EXPECT_NE(r.erreurs.find(c.message), std::string::npos) << c.texte << ": " << r.erreurs;
      EXPECT_FALSE(Existe(png)) << c.texte << ": a picture was written";
      EXPECT_EQ(LireFichier(hauteurs), "older") << c.texte << ": the heights were written";
    }
    std::remove(png.c_str());
  }
}


// Hostile input and odd outputs, each run by bash in a folder of its own
// holding a.png (a picture of the tool), h.txt ("older") and the crafted
// files below: the exit status, a part of the message, a check of what is on
// disk afterwards, and never a temporary file left anywhere in the folder.
// "$R" is the tool; "$U" runs it as an ordinary user when the test is root,
// since root writes through any permission. The folder is checked once
// every reader and writer started in the background has ended (each is
// bounded by timeout: a tool that never opens its FIFO fails the case
// rather than hanging it); "attendre_poll PID" returns once that process
// waits in poll, 10 s at most.
struct CasHostile {
  const char* nom;
  const char* preparer;  // shell commands before the run
  const char* commande;  // the run
  int code;
  const char* message;   // a part of the standard error ("" when none is wanted)
  const char* verifier;  // a shell condition on the folder afterwards
  bool racine = false;   // needs root (to hand a file to another owner)
};

const CasHostile CasHostiles[] = {
    // The reader of --depuis.
    {"text chunk claiming 2 GiB", "", "\"$R\" --depuis geant.png --hauteurs h.txt", 2,
     "--depuis : impossible de lire geant.png : bloc tEXt de 2147483647 octets, plus que les 1048576 permis",
     "[ \"$(cat h.txt)\" = older ]"},
    {"wrong CRC", "", "\"$R\" --depuis crc.png --hauteurs h.txt", 2,
     "impossible de lire crc.png : somme de contrôle (CRC) fausse dans le bloc tEXt", "[ \"$(cat h.txt)\" = older ]"},
    {"cut before its pixels", "head -c 60 a.png > court.png", "\"$R\" --depuis court.png --empreinte", 2,
     "impossible de lire court.png : fichier tronqué", "true"},
    {"a folder", "mkdir d.png", "\"$R\" --depuis d.png --empreinte", 2, "impossible de lire d.png : c'est un dossier",
     "[ -d d.png ]"},
    {"zoom refused in a file", "", "\"$R\" --depuis zoom.png --image z.png", 2,
     "--grossissement : « 1\\x002 » n'est ni auto", "[ ! -e z.png ]"},
    {"standard input on a pipe", "", "cat a.png | \"$R\" --depuis /dev/stdin --hauteurs n.txt", 0, "",
     "grep -q '^# quelvan-parametres: numero=5 iterations=4 ' n.txt"},
    {"process substitution", "", "\"$R\" --depuis <(cat a.png) --hauteurs n.txt", 0, "", "[ -s n.txt ]"},
    {"empty pipe", "", "\"$R\" --depuis <(true) --empreinte", 2, "fichier vide", "true"},
    // The writer opens the FIFO only once the tool waits in poll for one.
    {"FIFO whose writer comes later", "mkfifo p",
     "{ \"$R\" --depuis p --hauteurs n.txt & r=$!; attendre_poll $r; timeout 60 dd if=a.png of=p status=none; "
     "wait $r; }",
     0, "", "[ -p p ] && grep -q '^# quelvan-parametres: numero=5 iterations=4 ' n.txt"},
    // Links and special files among the outputs.
    {"link written through", "mkdir c; printf older > c/h.txt; ln -s c/h.txt l.txt",
     "\"$R\" --iterations 2 --hauteurs l.txt", 0, "",
     "[ -L l.txt ] && [ \"$(readlink l.txt)\" = c/h.txt ] && grep -q '^# quelvan' c/h.txt"},
    {"chain of relative links to nothing yet", "mkdir -p c/d; ln -s d/n.txt c/m.txt; ln -s c/m.txt l.txt",
     "\"$R\" --iterations 2 --hauteurs l.txt", 0, "", "[ -L l.txt ] && [ -L c/m.txt ] && [ -f c/d/n.txt ]"},
    {"link to /dev/null", "ln -s /dev/null n.txt", "\"$R\" --iterations 2 --hauteurs n.txt", 0, "",
     "[ -L n.txt ] && [ -c /dev/null ] && [ \"$(stat -c %a /dev/null)\" = 666 ]"},
    {"links in a loop", "ln -s b.txt l.txt; ln -s l.txt b.txt", "\"$R\" --iterations 2 --hauteurs l.txt", 1,
     "impossible d'écrire l.txt : trop de liens symboliques", "[ -L l.txt ] && [ -L b.txt ]"},
    {"FIFO as output", "mkfifo s.txt; timeout 60 cat s.txt > lu.txt &", "\"$R\" --iterations 2 --hauteurs s.txt", 0,
     "", "[ -p s.txt ] && grep -q '^# quelvan' lu.txt"},
    {"socket as output", "python3 -c \"import socket; socket.socket(socket.AF_UNIX).bind('s.txt')\"",
     "\"$R\" --iterations 2 --hauteurs s.txt", 1, "impossible d'écrire s.txt : aucun lecteur ni périphérique",
     "[ -S s.txt ]"},
    {"full disk on a picture", "ln -s /dev/full plein.png", "\"$R\" --iterations 2 --image plein.png", 1,
     "impossible d'écrire plein.png : plus de place sur le disque", "! grep -q Error erreurs && [ -L plein.png ]"},
    {"full disk on a small picture", "ln -s /dev/full plein.png",
     "\"$R\" --iterations 2 --taille 160x120 --image plein.png", 1,
     "impossible d'écrire plein.png : plus de place sur le disque", "! grep -q Error erreurs && [ -L plein.png ]"},
    // Permissions and identity.
    {"write-protected file", "chmod 777 .; chmod 444 h.txt", "$U \"$R\" --iterations 2 --hauteurs h.txt", 1,
     "impossible d'écrire h.txt : permission refusée", "[ \"$(cat h.txt)\" = older ]"},
    {"folder without write permission", "mkdir r; cp h.txt r/; chmod 666 r/h.txt; chmod 555 r; chmod 777 .",
     "$U \"$R\" --iterations 2 --hauteurs r/h.txt", 1,
     "impossible d'écrire r/h.txt : pas de fichier temporaire possible dans r : permission refusée",
     "[ \"$(cat r/h.txt)\" = older ]"},
    {"mode and owner kept", "chown 12345:23456 h.txt; chmod 2640 h.txt", "\"$R\" --iterations 2 --hauteurs h.txt", 0,
     "", "[ \"$(stat -c '%u:%g %a' h.txt)\" = '12345:23456 2640' ] && grep -q '^# quelvan' h.txt", true},
    {"other hard links keep the older contents", "ln h.txt dur.txt", "\"$R\" --iterations 2 --hauteurs h.txt", 0,
     "", "[ \"$(cat dur.txt)\" = older ] && grep -q '^# quelvan' h.txt"},
    // Names.
    {"name at the file system's limit", "",
     "\"$R\" --iterations 2 --hauteurs $(printf 'n%.0s' {1..251}).txt", 0, "",
     "[ -f $(printf 'n%.0s' {1..251}).txt ]"},
    {"name beyond the limit", "", "\"$R\" --iterations 2 --hauteurs $(printf 'n%.0s' {1..252}).txt", 1,
     "nom trop long", "true"},
    {"upper-case .PNG", "", "\"$R\" --iterations 2 --image X.PNG", 0, "", "[ -s X.PNG ]"},
    // One file named by two outputs, however written.
    {"same name twice", "", "\"$R\" --image s.png --hauteurs s.png", 2,
     "--hauteurs : « s.png » est déjà le fichier de --image", "[ ! -e s.png ]"},
    {"same file through ./", "printf older > s.png", "\"$R\" --image s.png --hauteurs ./s.png", 2,
     "est déjà le fichier de --image", "[ \"$(cat s.png)\" = older ]"},
    {"same file through a link", "ln -s h.txt l.txt", "\"$R\" --image s.png --hauteurs h.txt --journal l.txt", 2,
     "--journal : « l.txt » est déjà le fichier de --hauteurs", "[ \"$(cat h.txt)\" = older ] && [ ! -e s.png ]"},
    {"same new file through ..", "mkdir c", "\"$R\" --image s.png --journal c/../s.png", 2,
     "est déjà le fichier de --image", "[ ! -e s.png ]"},
    // A descriptor named by a path is the descriptor itself: written where
    // a redirect writes (appended after >>), the file it has open never
    // replaced; another process's is appended to.
    {"journal on /dev/stdout appended to a file", "printf 'ancienne ligne\\n' > log.txt",
     "\"$R\" --iterations 2 --taille 20x20 --image i.png --journal /dev/stdout >> log.txt", 0, "",
     "[ \"$(head -n1 log.txt)\" = 'ancienne ligne' ] && [ $(wc -l < log.txt) -gt 5 ]"},
    {"journal on /dev/fd/1 after a redirect's own writes", "",
     "{ echo avant; \"$R\" --iterations 2 --taille 20x20 --image i.png --journal /dev/fd/1; } > log.txt", 0, "",
     "[ \"$(head -n1 log.txt)\" = avant ] && [ $(wc -l < log.txt) -gt 5 ]"},
    {"journal on another process's descriptor", "printf 'ancienne ligne\\n' > log.txt; exec 3>>log.txt",
     "\"$R\" --iterations 2 --taille 20x20 --image i.png --journal /proc/$$/fd/3", 0, "",
     "[ \"$(head -n1 log.txt)\" = 'ancienne ligne' ] && [ $(wc -l < log.txt) -gt 5 ]"},
    // Standard output is one file: named twice, refused.
    {"two outputs on standard output", "", "\"$R\" --iterations 2 --image i.png --hauteurs - --journal /dev/stdout", 2,
     "--journal : « /dev/stdout » est déjà le fichier de --hauteurs", "[ ! -e i.png ]"},
    {"a journal on the file standard output writes", "",
     "\"$R\" --iterations 2 --image i.png --hauteurs - --journal o.txt > o.txt", 2,
     "--journal : « o.txt » est déjà le fichier de --hauteurs", "[ ! -e i.png ] && [ ! -s o.txt ]"},
    // The journal.
    {"journal without a picture", "", "\"$R\" --hauteurs n.txt --journal j.txt", 2,
     "--journal : il faut aussi --image", "[ ! -e n.txt ] && [ ! -e j.txt ]"},
    {"journal in a missing folder", "", "\"$R\" --iterations 2 --image i.png --journal absent/j.txt", 1,
     "impossible d'écrire absent/j.txt : pas de fichier temporaire possible dans absent : fichier ou dossier absent",
     "true"},
    {"journal on a folder", "mkdir j", "\"$R\" --iterations 2 --image i.png --journal j", 1,
     "impossible d'écrire j : c'est un dossier", "[ -d j ]"},
    {"journal on a full disk", "", "\"$R\" --iterations 2 --image i.png --journal /dev/full", 1,
     "impossible d'écrire /dev/full : plus de place sur le disque", "true"},
    {"write-protected journal", "chmod 777 .; chmod 444 h.txt",
     "$U \"$R\" --iterations 2 --image i.png --journal h.txt", 1, "impossible d'écrire h.txt : permission refusée",
     "[ \"$(cat h.txt)\" = older ]"},
    // Standard output, for every command.
    {"check value on a full disk", "", "\"$R\" --empreinte > /dev/full", 1,
     "impossible d'écrire sur la sortie standard : plus de place sur le disque", "true"},
    {"help on a full disk", "", "\"$R\" --help > /dev/full", 1, "sortie standard : plus de place", "true"},
    {"version on a closed output", "", "\"$R\" --version >&-", 1, "sortie standard : descripteur fermé", "true"},
    {"heights on a closed output", "", "\"$R\" --iterations 2 --hauteurs - >&-", 1,
     "impossible d'écrire les altitudes sur la sortie standard", "true"},
    {"check value on a closed output, a file written too", "",
     "\"$R\" --iterations 2 --hauteurs n.txt --empreinte >&-", 1, "sortie standard : descripteur fermé",
     "grep -q '^# quelvan' n.txt"},
    // A reader that leaves early ends the tool quietly with 141 (128 +
    // SIGPIPE), as it ends most tools; where SIGPIPE was ignored from the
    // start the write fails and says why.
    {"pipe closed early", "", "( \"$R\" --iterations 9 --hauteurs - | head -c1 >/dev/null; exit ${PIPESTATUS[0]} )",
     141, "", "true"},
    {"pipe closed early, SIGPIPE ignored", "",
     "( trap '' PIPE; \"$R\" --iterations 9 --hauteurs - | head -c1 >/dev/null; exit ${PIPESTATUS[0]} )", 1,
     "impossible d'écrire les altitudes sur la sortie standard : le lecteur du tube est parti", "true"},
    // Beyond `ulimit -f`: a failed write, not a death by SIGXFSZ.
    {"file size limit", "printf older > g.png", "( ulimit -f 4; \"$R\" --iterations 9 --image g.png )", 1,
     "impossible d'écrire g.png : fichier trop grand", "[ \"$(cat g.png)\" = older ]"},
    {"file size limit on heights", "", "( ulimit -f 4; \"$R\" --iterations 9 --hauteurs h.txt )", 1,
     "impossible d'écrire h.txt : fichier trop grand", "[ \"$(cat h.txt)\" = older ]"},
    // Values quoted whole.
    {"size without its parts", "", "\"$R\" --taille x --image i.png", 2,
     "--taille : « x » n'a pas la forme LxH", "[ ! -e i.png ]"},
};

std::vector<std::string> Temporaires(const std::filesystem::path& dossier) {
  std::vector<std::string> trouves;
  for (const auto& e : std::filesystem::recursive_directory_iterator(dossier))
    if (e.path().filename().string().rfind('.', 0) == 0) trouves.push_back(e.path().string());
  return trouves;
}

TEST_F(OutilEntreesInvalides, HostileInputsAndOddOutputsLoseNothing) {
  namespace fs = std::filesystem;
  const fs::path modeles = dossier_ / "modeles";
  fs::create_directories(modeles);
  ASSERT_EQ(Lancer({"--numero", "5", "--iterations", "4", "--taille", "32x24", "--image", (modeles / "a.png").string()})
                .code,
            0);
  const std::string a = LireFichier((modeles / "a.png").string());
  const size_t idat = a.find("IDAT") - 4;
  std::ofstream(modeles / "geant.png", std::ios::binary)
      << a.substr(0, idat) + GrandBoutiste32(0x7FFFFFFF) + "tEXt" + std::string(600, 'x');
  std::string crc = a;
  crc[a.find("numero=5") + 7] = '6';
  std::ofstream(modeles / "crc.png", std::ios::binary) << crc;
  const TLigneCommande defaut;
  std::string zoom = TexteParametres(defaut);
  zoom.replace(zoom.find("grossissement=auto"), 18, "grossissement=1%002");
  std::ofstream(modeles / "zoom.png", std::ios::binary) << PngAvecBlocs(TextePng(kCleParametres, zoom));
  std::ofstream(modeles / "h.txt") << "older";

  const bool racine = geteuid() == 0;
  for (const CasHostile& c : CasHostiles) {
    if (c.racine && !racine) continue;
    const fs::path d = dossier_ / "cas";
    std::system(("chmod -R u+w '" + d.string() + "' 2>/dev/null").c_str());
    fs::remove_all(d);
    fs::copy(modeles, d);
    std::ofstream(dossier_ / "cas.sh")
        << "cd '" << d.string() << "' || exit 99\n"
        << "R='" QUELVAN_RENDER "'\n"
        << "U='" << (racine ? "setpriv --reuid=65534 --regid=65534 --clear-groups" : "") << "'\n"
        << "attendre_poll() { for _ in $(seq 1000); do grep -q poll \"/proc/$1/wchan\" 2>/dev/null && return; "
           "sleep 0.01; done; }\n"
        << c.preparer << "\n"
        << c.commande << " 2>erreurs\n"
        << "echo $? > ../code\n"
        << "wait\n"
        << "( " << c.verifier << " ) && echo oui > ../verifie\n";
    fs::remove(dossier_ / "code");
    fs::remove(dossier_ / "verifie");
    std::system(("bash '" + (dossier_ / "cas.sh").string() + "' >/dev/null 2>&1").c_str());
    const std::string erreurs = LireFichier((d / "erreurs").string());
    EXPECT_EQ(LireFichier((dossier_ / "code").string()), std::to_string(c.code) + "\n") << c.nom << ": " << erreurs;
    EXPECT_EQ(LireFichier((dossier_ / "verifie").string()), "oui\n") << c.nom << ": " << erreurs;
    if (*c.message)
      EXPECT_NE(erreurs.find(c.message), std::string::npos) << c.nom << ": " << erreurs;
    else
      EXPECT_EQ(erreurs, "") << c.nom;
    EXPECT_EQ(Temporaires(d), std::vector<std::string>()) << c.nom;
  }
}

}  // namespace
