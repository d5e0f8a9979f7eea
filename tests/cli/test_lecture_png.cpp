// SPDX-License-Identifier: MIT
// The chunk reader behind --depuis: malformed chunks, compressed texts, pipes, bounded memory.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "fichiers/lecture_png_parametres.h"
#include "fichiers/parametres_fichier.h"
#include "tests/cli/outil.h"
#include "tests/cli/png_fabrique.h"

namespace {

namespace fs = std::filesystem;

const std::string Parametres = TexteParametres(TDescription{});

std::string Compresser(const std::string& texte) {
  uLongf taille = compressBound(static_cast<uLong>(texte.size()));
  std::string sortie(taille, '\0');
  compress(reinterpret_cast<Bytef*>(sortie.data()), &taille, reinterpret_cast<const Bytef*>(texte.data()),
           static_cast<uLong>(texte.size()));
  sortie.resize(taille);
  return sortie;
}

std::string Zt(const std::string& texte) { return BlocPng("zTXt", std::string(kCleParametres) + '\0' + '\0' + texte); }
std::string It(bool compresse, const std::string& texte) {
  return BlocPng("iTXt", std::string(kCleParametres) + '\0' + (compresse ? '\1' : '\0') + '\0' + "fr" + '\0' + '\0' +
                             texte);
}

using LecturePng = OutilEnDossier;

// Files that are not sound up to their pixels, each refused with its reason.
TEST_F(LecturePng, MalformedFilesAreRefusedWithTheirReason) {
  const std::string ours = TextePng(kCleParametres, Parametres);
  std::string crc = PngAvecBlocs(ours);
  crc[crc.size() - 20] ^= 1;  // inside the IDAT chunk: never read, so still sound
  std::string crcTexte = PngAvecBlocs(ours);
  crcTexte[8 + 25 + 10] ^= 1;
  std::string type = PngAvecBlocs(ours);
  type[8 + 25 + 4] = '1';
  const std::string longueur = SignaturePng + IhdrPng(2, 2) + GrandBoutiste32(0xFFFFFFFF) + "abCD";
  struct { const char* nom; std::string octets; std::string raison; } const cas[] = {
      {"empty", "", "fichier vide"},
      {"not a PNG", "P5 9 9 65535\n", "ce n'est pas un fichier PNG"},
      {"signature cut", SignaturePng.substr(0, 5), "ce n'est pas un fichier PNG"},
      {"header first", SignaturePng + ours + IhdrPng(2, 2), "le premier bloc n'est pas un IHDR"},
      {"header of zero width", PngAvecBlocs(ours, 0, 2), "taille d'image 0x2 invalide"},
      {"wrong CRC in a text", crcTexte, "somme de contrôle (CRC) fausse dans le bloc tEXt"},
      {"chunk type not letters", type, "type de bloc invalide"},
      {"length beyond 31 bits", longueur, "bloc abCD de longueur 4294967295 invalide"},
      {"cut in a chunk", PngAvecBlocs(ours).substr(0, 50), "fichier tronqué (tEXt)"},
      {"no pixels", SignaturePng + IhdrPng(2, 2) + ours + BlocPng("IEND", ""), "fichier PNG sans pixels"},
      {"key without its end", PngAvecBlocs(BlocPng("tEXt", "quelvan")), "bloc tEXt sans fin de clé"},
      {"key of 80 bytes", PngAvecBlocs(TextePng(std::string(80, 'k'), "x")), "clé n'est pas de 1 à 79"},
      {"NUL in a text", PngAvecBlocs(TextePng("Comment", std::string("a\0b", 3))), "contient un octet nul"},
      {"compression bomb", PngAvecBlocs(Zt(Compresser(std::string(kTexteMaxPng + 1, 'a')))),
       "dépasse 1048576 octets"},
      {"broken compression", PngAvecBlocs(Zt(Compresser(Parametres).substr(0, 20))), "est abîmé"},
      {"unknown iTXt method", PngAvecBlocs(BlocPng("iTXt", std::string("k\0\1\7\0\0", 6))),
       "compression inconnue"},
      {"two parameter texts", PngAvecBlocs(ours + ours), "plusieurs textes quelvan-parametres"},
      {"parameters after the pixels", PngAvecBlocs("") + ours, "pas de texte quelvan-parametres avant ses pixels"},
      {"no parameters", PngAvecBlocs(TextePng("Comment", "bonjour")), "pas de texte quelvan-parametres"},
      {"text beyond the bound", PngAvecBlocs(TextePng(kCleParametres, std::string(kTexteMaxPng, 'x'))),
       "plus que les 1048576 permis"},
      {"parameters refused", PngAvecBlocs(TextePng(kCleParametres, "numero=1")), "texte quelvan-parametres est refusé"},
  };
  for (const auto& c : cas) {
    const std::string chemin = Chemin("f.png");
    std::ofstream(chemin, std::ios::binary) << c.octets;
    try {
      LireParametresPng(chemin);
      ADD_FAILURE() << c.nom << ": accepted";
    } catch (const EErreurLecture& e) {
      EXPECT_EQ(std::string(e.what()).rfind("impossible de lire " + chemin + " : ", 0), 0u) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.raison), std::string::npos) << c.nom << ": " << e.what();
    }
  }
  std::ofstream(Chemin("f.png"), std::ios::binary) << crc;
  EXPECT_NO_THROW(LireParametresPng(Chemin("f.png")));
}

// Every form a text may take, before or among other chunks, gives the values.
TEST_F(LecturePng, ParametersComeBackFromEveryTextForm) {
  TDescription l;
  l.quelvan.numero = 77;
  l.vue.grossissement = "2.5";
  l.vue.zoomAutomatique = false;
  const std::string texte = TexteParametres(l);
  const std::string grand = BlocPng("zzZz", std::string(3 * 1024 * 1024, 'z'));  // read through for its CRC
  const std::string cas[] = {
      PngAvecBlocs(TextePng(kCleParametres, texte)),
      PngAvecBlocs(TextePng("Comment", std::string(kTexteMaxPng - 8, 'c')) + Zt(Compresser(texte))),
      PngAvecBlocs(It(false, texte) + grand),
      PngAvecBlocs(grand + It(true, Compresser(texte))),
      PngAvecBlocs(TextePng(kCleParametres, texte), 65535, 65535) + std::string(1000, '\xFF'),
  };
  for (const std::string& octets : cas) {
    std::ofstream(Chemin("f.png"), std::ios::binary) << octets;
    const TDescription lu = LireParametresPng(Chemin("f.png"));
    EXPECT_EQ(TexteParametres(lu), texte);
  }
}

// A FIFO nobody writes to is given up after the wait asked for; one whose
// writer sends the chunks up to the pixels and then keeps the pipe open is
// answered without waiting for the rest.
TEST_F(LecturePng, FifosAreReadWithoutWaitingForEver) {
  const std::string tube = Chemin("tube.png");
  ASSERT_EQ(mkfifo(tube.c_str(), 0600), 0);
  try {
    LireParametresPng(tube, 200);
    ADD_FAILURE() << "read a FIFO without a writer";
  } catch (const EErreurLecture& e) {
    EXPECT_NE(std::string(e.what()).find("aucun programme n'écrit dans ce tube"), std::string::npos) << e.what();
  }

  const std::string octets = PngAvecBlocs(TextePng(kCleParametres, Parametres));
  const std::string avantPixels = octets.substr(0, octets.find("IDAT") + 4);
  std::atomic<bool> lu{false};
  std::atomic<bool> fermeAvant{false};
  std::thread ecrivain([&] {
    const int fd = open(tube.c_str(), O_WRONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(write(fd, avantPixels.data(), avantPixels.size()), static_cast<ssize_t>(avantPixels.size()));
    for (int i = 0; i < 500 && !lu; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    fermeAvant = !lu;
    close(fd);
  });
  EXPECT_EQ(TexteParametres(LireParametresPng(tube, 5000)), Parametres);
  lu = true;
  ecrivain.join();
  EXPECT_FALSE(fermeAvant) << "the reader waited for the end of the pipe";
}

// A text chunk claiming 2 GiB is refused by a tool whose address space is
// held to 50 MiB, with the whole French message. Not under the sanitizers,
// whose shadow memory alone is terabytes of address space.
TEST_F(LecturePng, ChunkClaimingGigabytesFitsInFiftyMegabytes) {
#ifdef QUELVAN_SANITIZE
  GTEST_SKIP() << "address space limits do not apply under AddressSanitizer";
#else
  const std::string avant = PngAvecBlocs(TextePng("Comment", "x"));
  const std::string geant =
      avant.substr(0, avant.find("IDAT") - 4) + GrandBoutiste32(0x7FFFFFFF) + "tEXt" + std::string(600, 'x');
  std::ofstream(Chemin("geant.png"), std::ios::binary) << geant;
  const pid_t enfant = fork();
  ASSERT_GE(enfant, 0);
  if (enfant == 0) {
    const rlimit limite{50u << 20, 50u << 20};
    setrlimit(RLIMIT_AS, &limite);
    const int erreurs = open(Chemin("erreurs").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(erreurs, 2);
    execl(QUELVAN_RENDER, QUELVAN_RENDER, "--depuis", Chemin("geant.png").c_str(), "--empreinte",
          static_cast<char*>(nullptr));
    _exit(127);
  }
  int etat = 0;
  ASSERT_EQ(waitpid(enfant, &etat, 0), enfant);
  ASSERT_TRUE(WIFEXITED(etat));
  EXPECT_EQ(WEXITSTATUS(etat), 2);
  EXPECT_EQ(LireFichier(Chemin("erreurs")), "quelvan-render : --depuis : impossible de lire " + Chemin("geant.png") +
                                                " : bloc tEXt de 2147483647 octets, plus que les 1048576 permis\n");
#endif
}

}  // namespace
