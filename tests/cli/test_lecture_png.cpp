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
#include "tests/sanitiseur.h"

namespace {

namespace fs = std::filesystem;

// Feeds PNG files assembled byte by byte to LireParametresPng and checks either the parameters
// that come back or the reason given for a refusal. The helpers build single chunks, sound or
// spoiled, which PngAvecBlocs or AvecEntete place in a file ahead of the pixels. This constant is
// the parameter text of a default TDescription; results are turned back into text with
// TexteParametres and compared as strings. The later tests cover what bytes alone cannot show:
// pipes, leaked descriptors and memory, the last by running the tool itself in a child process.
const std::string Parametres = TexteParametres(TDescription{});

std::string Compresser(const std::string& texte) {
  // taille goes in as the room available, zlib's worst case for this input, and compress
  // overwrites it with the length really written. The resize below depends on that second value;
  // without it the stream would be followed by leftover zero bytes.
  uLongf taille = compressBound(static_cast<uLong>(texte.size()));
  std::string sortie(taille, '\0');
  compress(reinterpret_cast<Bytef*>(sortie.data()), &taille, reinterpret_cast<const Bytef*>(texte.data()),
           static_cast<uLong>(texte.size()));
  sortie.resize(taille);
  return sortie;
}

// The first NUL ends the key and the second is the compression method, 0 for zlib. texte is placed
// as it is, so callers pass it through Compresser first, or cut it short to get a broken stream.
std::string Zt(const std::string& texte, const std::string& cle = kCleParametres) {
  return BlocPng("zTXt", cle + '\0' + '\0' + texte);
}

// A header with the given depth, colour type and methods (compression,
// filter, interlace).
std::string Entete(uint8_t profondeur, uint8_t couleur, uint8_t compression = 0, uint8_t filtrage = 0,
                   uint8_t entrelacement = 0) {
  // The picture is 2 by 2, and the data come to the 13 bytes a PNG header has: two sizes of 4
  // bytes, then five fields of one byte each.
  return BlocPng("IHDR", GrandBoutiste32(2) + GrandBoutiste32(2) +
                             std::string{static_cast<char>(profondeur), static_cast<char>(couleur),
                                         static_cast<char>(compression), static_cast<char>(filtrage),
                                         static_cast<char>(entrelacement)});
}

// A file whose header is the one given, then the chunks, then the pixels.
std::string AvecEntete(const std::string& entete, const std::string& blocs) {
  // Builds a complete file with the ordinary header, then cuts off its signature and header by
  // length and puts the given header in their place. This works because an IHDR chunk has the same
  // length whatever its values: 4 for the length, 4 for the type, 13 of data and 4 of CRC, 25 in
  // all.
  const std::string type = PngAvecBlocs(blocs);
  return SignaturePng + entete + type.substr(SignaturePng.size() + IhdrPng(2, 2).size());
}

// A chunk whose CRC is off by one bit.
std::string CrcFaux(std::string bloc) {
  // The CRC closes a chunk, so changing the last byte leaves the length, type and data intact and
  // only the checksum wrong.
  bloc.back() ^= 1;
  return bloc;
}
std::string It(bool compresse, const std::string& texte) {
  // After the key and its NUL come the compression flag, the method 0, the language "fr" with its
  // NUL, and an empty translated key with its own NUL. The flag only announces compression: when
  // compresse is true, texte must already be compressed.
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
  // Skips the 8 bytes of the signature, the 25 of the header and the 8 of the chunk's length and
  // type, and lands on the third byte of the key. The chunk keeps its shape, so only the CRC can
  // give the damage away.
  crcTexte[8 + 25 + 10] ^= 1;
  std::string type = PngAvecBlocs(ours);
  // Four bytes past the start of the chunk, just after its length, is the first letter of its
  // type: tEXt becomes 1EXt.
  type[8 + 25 + 4] = '1';
  const std::string longueur = SignaturePng + IhdrPng(2, 2) + GrandBoutiste32(0xFFFFFFFF) + "abCD";
  // raison is a fragment looked for in the message, not the whole of it. Several cases depend on
  // exact sizes. The cut at 50 bytes leaves 33 for the signature and header and 17 of the tEXt
  // chunk, so it ends inside the key. In "text beyond the bound" the text alone equals the limit,
  // and the key with its NUL pushes the chunk over.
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
      // What a PNG decoder refuses.
      {"depth and colour type 99", AvecEntete(Entete(99, 99), ours), "IHDR invalide : profondeur 99 et type de couleur 99"},
      {"16-bit palette", AvecEntete(Entete(16, 3), ours), "profondeur 16 et type de couleur 3"},
      {"4-bit colour", AvecEntete(Entete(4, 2), ours), "profondeur 4 et type de couleur 2"},
      {"unknown compression method", AvecEntete(Entete(8, 2, 1), ours), "IHDR invalide : compression 1"},
      {"unknown interlace", AvecEntete(Entete(8, 2, 0, 0, 2), ours), "entrelacement 2"},
      {"second header", PngAvecBlocs(ours + IhdrPng(2, 2)), "deuxième bloc IHDR"},
      {"unknown critical chunk", PngAvecBlocs(ours + BlocPng("QUUX", "x")), "bloc critique inconnu QUUX"},
      {"wrong CRC in a private chunk", PngAvecBlocs(ours + CrcFaux(BlocPng("prIv", "x"))),
       "somme de contrôle (CRC) fausse dans le bloc prIv"},
      {"wrong CRC in the header", SignaturePng + CrcFaux(IhdrPng(2, 2)) + ours, "CRC) fausse dans le bloc IHDR"},
      {"wrong CRC in a palette", AvecEntete(Entete(8, 3), CrcFaux(BlocPng("PLTE", "abc")) + ours),
       "CRC) fausse dans le bloc PLTE"},
      {"bytes after a compressed text", PngAvecBlocs(Zt(Compresser(Parametres) + "reste")),
       "des octets suivent la fin du texte compressé du bloc zTXt"},
      {"palette in a grey picture", AvecEntete(Entete(8, 0), BlocPng("PLTE", "abc") + ours), "PLTE dans une image en"},
      {"two palettes", AvecEntete(Entete(8, 3), BlocPng("PLTE", "abc") + BlocPng("PLTE", "abc") + ours),
       "deuxième bloc PLTE"},
      {"palette of 4 bytes", AvecEntete(Entete(8, 3), BlocPng("PLTE", "abcd") + ours), "PLTE de 4 octets invalide"},
      {"palette picture without a palette", AvecEntete(Entete(8, 3), ours), "image à palette sans bloc PLTE"},
      // Bounded before the pixels: one chunk, and all of them.
      {"private chunk claiming 2 GiB", PngAvecBlocs(ours) .substr(0, 33) + GrandBoutiste32(0x7FFFFFFF) + "prIv" +
           std::string(64, 'x'), "bloc prIv de 2147483647 octets, plus que les 16777216 permis"},
      {"chunks without end before the pixels", [] {
         std::string blocs;
         const std::string bloc = BlocPng("prIv", std::string(kBlocMaxPng, 'p'));
         // Each chunk holds the largest data allowed to one chunk, so only the total can be
         // refused. With the bounds quoted in the messages, a chunk takes 16777216 + 12 bytes, and
         // the loop stops after four of them, at 67108912, which is 48 bytes over 67108864.
         for (size_t n = 0; n <= kAvantPixelsMaxPng; n += bloc.size()) blocs += bloc;
         return PngAvecBlocs(blocs);
       }(), "plus de 67108864 octets avant les pixels"},
  };
  for (const auto& c : cas) {
    // All cases reuse one path. Opening the stream empties the previous file, and the temporary
    // closes at the end of the next statement, so the bytes are on disk before the reader opens
    // them.
    const std::string chemin = Chemin("f.png");
    std::ofstream(chemin, std::ios::binary) << c.octets;
    try {
      LireParametresPng(chemin);
      // Reached only if nothing was thrown. It records the failure without throwing, so the loop
      // goes on to the remaining cases.
      ADD_FAILURE() << c.nom << ": accepted";
    } catch (const EErreurLecture& e) {
      // rfind with position 0 matches at the very start or not at all, so this checks that the
      // message begins with the path's introduction.
      EXPECT_EQ(std::string(e.what()).rfind("impossible de lire " + chemin + " : ", 0), 0u) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.raison), std::string::npos) << c.nom << ": " << e.what();
      // The same bytes in memory (as a web page holds a file): the same message.
      SourceMemoire memoire(reinterpret_cast<const uint8_t*>(c.octets.data()), c.octets.size(), chemin);
      try {
        LireParametresPng(memoire, InflaterZlib);
        ADD_FAILURE() << c.nom << ": accepted from memory";
      } catch (const EErreurLecture& m) {
        EXPECT_STREQ(m.what(), e.what()) << c.nom;
      }
    }
  }
  // The file with the flipped byte inside IDAT must be accepted: the answer is known once the
  // pixels begin, and their CRC is not checked.
  std::ofstream(Chemin("f.png"), std::ios::binary) << crc;
  EXPECT_NO_THROW(LireParametresPng(Chemin("f.png")));
}

// Only the parameter text is inflated: thousands of other compressed texts,
// broken or each a megabyte once inflated, cost nothing; a walk over every
// text stops once the inflated texts pass their bound in all.
TEST_F(LecturePng, OnlyTheParameterTextIsInflatedAndInflatingIsBounded) {
  // One byte under the limit for a single text, so no bomb is refused for its own size and only
  // the sum of them counts.
  const std::string bombe = Zt(Compresser(std::string(kTexteMaxPng - 1, 'b')), "Comment");
  const std::string casse = Zt(Compresser(Parametres).substr(0, 20), "Comment");
  std::string autres;
  for (int i = 0; i < 1000; ++i) autres += i % 2 ? bombe : casse;
  // The parameter text comes last, so the reader has to pass over the 500 broken texts and the 500
  // bombs before it finds it. Inflating them on the way would fail on the first, which is broken.
  std::ofstream(Chemin("f.png"), std::ios::binary) << PngAvecBlocs(autres + Zt(Compresser(Parametres)));
  EXPECT_EQ(TexteParametres(LireParametresPng(Chemin("f.png"))), Parametres);

  std::string bombes;
  // With the bound of 4194304 quoted in the message and steps of 1048575, n takes the values 0,
  // 1048575, 2097150, 3145725 and 4194300: five bombs, one more than the bound can hold.
  for (size_t n = 0; n <= kInflesMaxPng; n += kTexteMaxPng - 1) bombes += bombe;
  std::ofstream(Chemin("f.png"), std::ios::binary) << PngAvecBlocs(bombes);
  size_t lus = 0;
  try {
    ParcourirTextesPng(Chemin("f.png"), [&](TexteFichier&&) { ++lus; });
    ADD_FAILURE() << "inflated more than the bound";
  } catch (const EErreurLecture& e) {
    EXPECT_NE(std::string(e.what()).find("dépassent 4194304 octets en tout"), std::string::npos) << e.what();
  }
  // Four texts make 4194300 bytes and are handed over; the fifth would pass the bound, so the
  // callback never sees it. The integer division gives the same 4.
  EXPECT_EQ(lus, kInflesMaxPng / (kTexteMaxPng - 1));
}

// Every form a text may take, before or among other chunks, gives the values.
TEST_F(LecturePng, ParametersComeBackFromEveryTextForm) {
  TDescription l;
  l.quelvan.numero = 77;
  l.vue.grossissement = "2.5";
  l.vue.zoomAutomatique = false;
  const std::string texte = TexteParametres(l);
  // The lowercase first letter marks the chunk as ancillary, so an unknown type is skipped rather
  // than refused. It is larger than a text may be, yet under the limit for other chunks.
  const std::string grand = BlocPng("zzZz", std::string(3 * 1024 * 1024, 'z'));  // read through for its CRC
  // The "Comment" text is sized to the limit: 7 bytes of key, one NUL and kTexteMaxPng - 8
  // characters make exactly kTexteMaxPng. The last case claims a picture of 65535 by 65535 and
  // adds stray bytes after the end; neither may matter, since reading stops at the pixels.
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
  // Keeps everything up to and including the four letters IDAT, so the reader learns that the
  // pixels begin but receives none of them.
  const std::string avantPixels = octets.substr(0, octets.find("IDAT") + 4);
  std::atomic<bool> lu{false};
  std::atomic<bool> fermeAvant{false};
  std::thread ecrivain([&] {
    // Opening a FIFO for writing blocks until a reader opens it, so the thread may start before
    // the call to LireParametresPng below.
    const int fd = open(tube.c_str(), O_WRONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(write(fd, avantPixels.data(), avantPixels.size()), static_cast<ssize_t>(avantPixels.size()));
    // Holds the pipe open for up to 500 waits of 10 ms, about 5 seconds, and lets go early once
    // the main thread has its answer. If the loop runs out first, fermeAvant records that the
    // reader answered only after the wait was over.
    for (int i = 0; i < 500 && !lu; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    fermeAvant = !lu;
    close(fd);
  });
  EXPECT_EQ(TexteParametres(LireParametresPng(tube, 5000)), Parametres);
  // Must come before the join: it releases the writer from its wait.
  lu = true;
  ecrivain.join();
  EXPECT_FALSE(fermeAvant) << "the reader waited for the end of the pipe";
}

// A refused folder or FIFO without a writer leaves no descriptor open,
// however many times it is refused (the window opens files all day long).
TEST_F(LecturePng, RefusalsLeaveNoDescriptorOpen) {
  const auto ouverts = [] {
    size_t n = 0;
    // The directory being listed needs a descriptor of its own, which is counted too. It is there
    // in both counts, so comparing them stays exact.
    for ([[maybe_unused]] const auto& e : fs::directory_iterator("/proc/self/fd")) ++n;
    return n;
  };
  fs::create_directory(Chemin("dossier.png"));
  ASSERT_EQ(mkfifo(Chemin("tube.png").c_str(), 0600), 0);
  std::ofstream(Chemin("texte.png")) << "pas un PNG";
  const size_t avant = ouverts();
  // The wait of 0 keeps the FIFO case from slowing the loop. At 300 refusals, even one descriptor
  // lost per refusal would show clearly in the count.
  for (int i = 0; i < 100; ++i)
    for (const char* nom : {"dossier.png", "tube.png", "texte.png"})
      EXPECT_THROW(LireParametresPng(Chemin(nom), 0), EErreurLecture) << nom;
  EXPECT_EQ(ouverts(), avant);
}

// A text chunk claiming 2 GiB is refused by a tool whose address space is
// held to 50 MiB, with the whole French message. Not under the sanitizers,
// whose shadow memory alone is terabytes of address space.
TEST_F(LecturePng, ChunkClaimingGigabytesFitsInFiftyMegabytes) {
#ifdef QUELVAN_SOUS_SANITISEUR
  GTEST_SKIP() << "address space limits do not apply under a sanitizer (its shadow memory)";
#else
  const std::string avant = PngAvecBlocs(TextePng("Comment", "x"));
  // The 4 bytes before IDAT are its length field, so the cut falls exactly between two chunks.
  // Only 600 bytes follow the claimed 2147483647: the refusal has to come from the claim itself,
  // not from reaching the end of the file.
  const std::string geant =
      avant.substr(0, avant.find("IDAT") - 4) + GrandBoutiste32(0x7FFFFFFF) + "tEXt" + std::string(600, 'x');
  std::ofstream(Chemin("geant.png"), std::ios::binary) << geant;
  const pid_t enfant = fork();
  ASSERT_GE(enfant, 0);
  if (enfant == 0) {
    const rlimit limite{50u << 20, 50u << 20};
    // Set in the child only, so the test program keeps its own address space. The limit survives
    // execl and therefore holds for the tool from its start.
    setrlimit(RLIMIT_AS, &limite);
    const int erreurs = open(Chemin("erreurs").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(erreurs, 2);
    execl(QUELVAN_RENDER, QUELVAN_RENDER, "--depuis", Chemin("geant.png").c_str(), "--empreinte",
          static_cast<char*>(nullptr));
    // Reached only if execl failed. _exit leaves the test program's inherited buffers and exit
    // handlers alone, and 127 cannot be mistaken for the 2 expected below.
    _exit(127);
  }
  int etat = 0;
  ASSERT_EQ(waitpid(enfant, &etat, 0), enfant);
  // The exit status means something only after a normal exit; a tool killed by a signal for lack
  // of memory fails here.
  ASSERT_TRUE(WIFEXITED(etat));
  EXPECT_EQ(WEXITSTATUS(etat), 2);
  EXPECT_EQ(LireFichier(Chemin("erreurs")), "quelvan-render : --depuis : impossible de lire " + Chemin("geant.png") +
                                                " : bloc tEXt de 2147483647 octets, plus que les 1048576 permis\n");
#endif
}

}  // namespace
