// SPDX-License-Identifier: MIT
// The render pass: zoom, cell-size test, control reads, choice of renderer,
// errors, and passes nested between rows.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "faux_vue.h"
#include "render/exact/ecran.h"
#include "render/exact/erreur.h"
#include "render/exact/etendu.h"
#include "render/exact/maille.h"
#include "render/exact/projection.h"
#include "render/perspective/vue.h"
#include "render/trame.h"
#include "terrain/arrondi.h"
#include "terrain/parametres.h"

namespace {

using Passe = Rendu;

// The automatic zoom is 180 halved once for each iteration after the first, so 9 iterations give
// 180 / 256 = 0.703125. Every expected value is exact in a float, which is why plain equality is
// enough. The function is checked alone, then through a whole pass, whose first journal entry must
// sit where the zoom for source.iter puts it, whatever NbIterations holds.
TEST_F(Passe, AutomaticZoomFollowsTheDialogIterationCount) {
  const float attendu[] = {180, 90, 45, 22.5f, 11.25f, 5.625f, 2.8125f, 1.40625f, 0.703125f};
  // The landscape on display has 3 iterations whatever the dialog says.
  Taille = 8;
  NbIterations = 3;
  // Reg 3 on a side of 8 gives a step of 8 / 2^3 = 1, and points mode puts one vertex in each
  // journal entry, read below as p[0].
  source.mode = TModeDessin::Points;
  source.reg = 3;
  TJournal journal;
  rendu.Journaliser(&journal);
  for (int n = 1; n <= 9; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(GrossissementAutomatique(static_cast<uint8_t>(n)), attendu[n - 1]);
    source.iter = n;
    journal.clear();
    rendu.Dessiner();
    // The first point drawn is row 0 of column Taille, placed with that zoom.
    const TVue vue = PreparerVue(3, 30, 30, attendu[n - 1], hote.largeur, hote.hauteur);
    const TEcran e = Projeter(vue, 0, 8);
    ASSERT_FALSE(journal.empty());
    EXPECT_EQ(journal[0].p[0].x, e.X);
    EXPECT_EQ(journal[0].p[0].y, e.Y);
  }
}

// Each row gives the grid position h, the step s, the zoom z and two heights, then the two screen
// points and their distance d. The points are rounded before the distance is taken. In the third
// row they lie 1 across and 17 down, so d = sqrt(1 + 289) = 17.029. In the first row, 256.5 falls
// back to 256, the vertical part vanishes and d is exactly 1.
TEST_F(Passe, ProjectedCellSize) {
  struct {
    int16_t h, s;
    float z, centre, voisin;
    double x1, y1, x2, y2;
    float d;
  } const cas[] = {
      {256, 1, 0.5f, 0, 0, 128, 256, 129, 256, 1.0f},  // y2 = R(256.5) = 256
      {256, 2, 0.5f, 0, 0, 128, 256, 130, 257, 2.23606797f},
      {64, 1, 2.8125f, -100, -50, -116, 332, -115, 349, 17.0293864f},
      {256, 1, 0.0f, 0, 0, 256, 0, 257, 0, 1.0f},
      {256, 1, -1.0f, 0, 0, 512, -512, 513, -513, 1.41421356f},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.h * 1000 + c.s);
    // The two heights belong to the same column h, at rows h and h + s; these are the cells the
    // size test reads.
    Surface[c.h][c.h] = c.centre;
    Surface[c.h + c.s][c.h] = c.voisin;
    const TTailleProjetee t = TailleProjetee(c.h, c.s, c.z);
    EXPECT_EQ(t.x1.VersDouble(), c.x1);
    EXPECT_EQ(t.y1.VersDouble(), c.y1);
    EXPECT_EQ(t.x2.VersDouble(), c.x2);
    EXPECT_EQ(t.y2.VersDouble(), c.y2);
    EXPECT_FLOAT_EQ(t.d, c.d);
  }
}

// Checks that the extended, long double and double roundings agree on ordinary values and ties,
// then covers what only the extended form can tell apart, then the limits. The reference,
// std::nearbyint, relies on the default rounding mode of halves to even: 0.5 gives 0, 1.5 gives 2,
// 2.5 gives 2.
TEST_F(Passe, ScreenRoundingTakesHalvesToEvenAndKeepsFullValues) {
  const double cas[] = {0.5, 1.5, 2.5, -0.5, -1.5, -20.5, 256.5, 0.49999999999,
                        -0.50000000001, 123456.5, -98765.25, 268435455.5, 3e6 + 0.75};
  for (double x : cas) {
    EXPECT_EQ(Etendu(x).Entier(), Etendu(std::nearbyint(x))) << x;
#if LDBL_MANT_DIG == 64
    // Only an x87-style long double with a 64-bit mantissa can stand for the extended format, so
    // this comparison is compiled just where the platform has one.
    const long double l = x;
    EXPECT_EQ(ArrondiPair(l), static_cast<long double>(std::llrintl(l))) << x;
#endif
    EXPECT_EQ(ArrondiEcran(Etendu(x)), std::llrint(x)) << x;
    EXPECT_EQ(ArrondiPair(x), std::nearbyint(x));
  }
  // Beside a half by less than a double can tell: one extended unit below
  // 0.5 (2^-65), above 2.5 and below -2.5 (2^-62).
  const Etendu unite = Etendu::DepuisBits(0x3FFF - 62, uint64_t{1} << 63);
  EXPECT_EQ(ArrondiEcran(Etendu(0.5) - unite * Etendu(0.125)), 0);
  // A double would absorb the added 2^-62 and see an exact 2.5, which goes to the even 2; the
  // extended sum lies above the half and must give 3.
  EXPECT_EQ(ArrondiEcran(Etendu(2.5) + unite), 3);
  EXPECT_EQ(ArrondiEcran(Etendu(-2.5) - unite), -3);
  // Far outside the picture: held at the limit, never wrapped.
  EXPECT_EQ(ArrondiEcran(Etendu(1e30)), kLimiteEcran);
  // The product, about -1e600, is within extended range but beyond double range, so a conversion
  // to double ahead of the clamp would already see an infinity. The next case is 0 / 0, a NaN,
  // which must give 0.
  EXPECT_EQ(ArrondiEcran(-Etendu(1e300) * Etendu(1e300)), -kLimiteEcran);
  EXPECT_EQ(ArrondiEcran(Etendu(0.0) / Etendu(0.0)), 0);
  EXPECT_EQ(ArrondiEcranDouble(-3e38), -kLimiteEcran);
  EXPECT_EQ(ArrondiEcran(Etendu(70000.0)), 70000);
  // A half of any single next to 2c rounds as in extended precision.
  uint32_t graine = 12345;
  for (int i = 0; i < 100000; ++i) {
    // Unsigned arithmetic wraps modulo 2^32, so the sequence is the same on every run and a
    // failure can be reproduced.
    graine = graine * 1664525u + 1013904223u;
    float v;
    // The mask keeps the sign and mantissa but clears the top three exponent bits, and an odd seed
    // sets the highest one again. Values are therefore either tiny, below 2^-95, or between 2 and
    // 2^33 in magnitude.
    const uint32_t bits = (graine & 0x8FFFFFFFu) | ((graine & 1u) ? 0x40000000u : 0u);
    std::memcpy(&v, &bits, sizeof v);
    if (!std::isfinite(v)) continue;
    const int c = static_cast<int>(graine >> 22);
    const Etendu etendu = Etendu(2 * c) + Etendu(v) / Etendu(2.0);
    // Double is enough here. For the large values the sum of 2c and v / 2 is exact; for the tiny
    // ones it may collapse to 2c, but that is a whole number far from any half, so both forms
    // round to it.
    const double double_ = static_cast<double>(2 * c) + static_cast<double>(v) / 2;
    ASSERT_EQ(ArrondiEcran(etendu), ArrondiEcranDouble(double_)) << v << " " << c;
  }
}

// Maille is taille / 2^g with halves to even, reduced to 16 bits. So 384 / 256 = 1.5 gives 2 and
// 640 / 256 = 2.5 also gives 2. A negative g multiplies: 8 with g = -13 is 65536, whose low 16
// bits are 0, and 1 with g = -15 is 32768, which becomes -32768.
TEST(MailleEtMoitie, ValeursEpinglees) {
  struct { int16_t taille, g, s; } const cas[] = {
      {512, 1, 256}, {512, 9, 1}, {512, 10, 0}, {384, 8, 2}, {640, 8, 2}, {-32768, 16, 0}, {-32768, 15, -1},
      {24576, 15, 1}, {8, -3, 64}, {8, -13, 0}, {1, -15, -32768}, {512, -16, 0}, {512, 32767, 0}, {0, -32768, 0}};
  for (const auto& c : cas) EXPECT_EQ(Maille(c.taille, c.g), c.s) << c.taille << " " << c.g;
  // The same rules hold for halving: 591 / 2 = 295.5 goes up to the even 296, 441 / 2 = 220.5 down
  // to 220, and 131071 / 2 = 65535.5 goes to 65536, which wraps to 0.
  struct { int32_t x; int16_t moitie; } const moities[] = {
      {591, 296}, {441, 220}, {1, 0}, {3, 2}, {-1, 0}, {-3, -2}, {131071, 0}, {65535, -32768}};
  for (const auto& c : moities) EXPECT_EQ(MoitieArrondie(c.x), c.moitie) << c.x;
}

#if LDBL_MANT_DIG == 64
// The whole-number forms against the extended quotients they stand for.
TEST(MailleEtMoitie, CommeLesQuotientsEtendus) {
  // The counter is 32 bits wide because an int16_t could never exceed 32767 and the loop would not
  // end.
  for (int32_t g = -32768; g <= 32767; ++g) {
    for (int32_t taille : {-32768, -32767, -24577, -513, -3, -1, 0, 1, 2, 3, 7, 8, 24576, 24577, 32767}) {
      const int16_t t = static_cast<int16_t>(taille);
      const long double q = static_cast<long double>(t) / std::ldexp(1.0L, g);
      // llrintl has no defined result for values that do not fit, hence the bound. Zero is the
      // right expectation past it: a finite quotient of 2^62 or more is a 16-bit number times at
      // least 2^47, so its low 16 bits are all 0. For very negative g the divisor underflows to 0,
      // and the resulting infinity or NaN fails the comparison and takes the same branch.
      const int16_t attendu = std::fabs(q) < 0x1p62L ? static_cast<int16_t>(std::llrintl(q)) : 0;
      ASSERT_EQ(Maille(t, static_cast<int16_t>(g)), attendu) << taille << " " << g;
    }
  }
  // The range runs past 65535 on both sides so that results wrapping out of 16 bits are covered
  // too.
  for (int32_t x = -70000; x <= 70000; ++x)
    ASSERT_EQ(MoitieArrondie(x), static_cast<int16_t>(std::llrintl(static_cast<long double>(x) / 2))) << x;
}
#endif

// The step comes from Maille and can be 0, negative or larger than the grid, and in those cases
// both the Quelvan renderers and the map must present nothing.
TEST_F(Passe, ARegularityOutsideTheGridDrawsNoCellAndReadsNone) {
  Taille = 8;
  for (int32_t reg : {0, 4, 5, 20, -1, -3, -20, 32767, -32768}) {
    for (const bool quelvan : {true, false}) {
      SCOPED_TRACE(reg);
      source.reg = reg;
      source.modeQuelvan = quelvan;
      source.mode = TModeDessin::Auto;
      hote = FauxHote();
      EXPECT_NO_THROW(rendu.Dessiner());
      const int16_t s = Maille(8, static_cast<int16_t>(reg));
      // With a side of 8, Reg 0 gives a step of 8 and one row. Reg 4 gives 0.5, rounded to 0, and
      // no row; Reg -1 gives 16, beyond the side, and no row either. The range test comes first,
      // which also keeps the division away from a zero step.
      EXPECT_EQ(hote.presentations, s >= 1 && s <= 8 ? 8 / s : 0);
    }
  }
}

// 40000 lies past the signed 16-bit range and 70000 past the unsigned one: wrapped, they would
// become -25536 and 4464, and d would come out far too small.
TEST_F(Passe, HugeZoomsLeaveTheCellLargeInsteadOfWrapping) {
  for (float z : {FLT_MAX, -FLT_MAX, 1e30f, 40000.0f, 70000.0f}) {
    SCOPED_TRACE(z);
    const TTailleProjetee t = TailleProjetee(256, 1, z);
    // On level ground, one step moves the projected y by about z, so d is close to |z|; the 1
    // percent leaves room for rounding.
    EXPECT_GT(t.d, 0.99f * std::fabs(z));
  }
  // And the pass draws them without raising.
  Altitudes[3][4] = 20;
  Taille = 8;
  source.zoomAuto = false;
  source.reg = 3;
  for (const char* texte : {"3.4e38", "-3.4e38", "0", "1e20", "-7"}) {
    for (bool quelvan : {true, false}) {
      SCOPED_TRACE(texte);
      source.grossissement = texte;
      source.modeQuelvan = quelvan;
      hote.presentations = 0;
      EXPECT_NO_THROW(rendu.Dessiner());
      EXPECT_EQ(hote.presentations, 8);
    }
  }
}

// The limit of one pixel is inclusive for points. At zoom 0.5, Reg 9 gives a step of 512 / 2^9 = 1
// and d = 1.0, so points; Reg 8 gives a step of 2 and d = sqrt(4 + 1) = 2.24, so triangles. The
// vertex count n of the first entry tells which renderer ran.
TEST_F(Passe, AutomaticModeDrawsPointsUpToOnePixelAndTrianglesBeyond) {
  Taille = 512;  // Altitudes all 0: S[256, 256] = S[257, 256] = S[258, 256] = 0
  source.zoomAuto = false;
  source.grossissement = "0.5";
  TJournal journal;
  rendu.Journaliser(&journal);
  struct { int32_t reg; int n; } const cas[] = {{9, 1}, {8, 3}};
  for (const auto& c : cas) {
    source.reg = c.reg;
    journal.clear();
    rendu.Dessiner();
    ASSERT_FALSE(journal.empty());
    EXPECT_EQ(journal.front().n, c.n) << c.reg;
  }
}

TEST_F(Passe, TheSizeTestReadsSurfaceAsThePreviousPassLeftIt) {
  // Higher ground at [257, 256] would give d = 1.41 and triangles, but the
  // test runs before the sea pass and sees the grid still all zero.
  Taille = 512;
  Altitudes[257][256] = 30;
  source.zoomAuto = false;
  source.grossissement = "0.5";
  source.reg = 9;
  TJournal journal;
  rendu.Journaliser(&journal);
  // This pass chooses points from the zero grid, then fills Surface from Altitudes; the second
  // call below, with the same settings, therefore measures the raised neighbour and switches to
  // triangles.
  rendu.Dessiner();
  ASSERT_FALSE(journal.empty());
  EXPECT_EQ(journal.front().n, 1);
  journal.clear();
  rendu.Dessiner();
  ASSERT_FALSE(journal.empty());
  EXPECT_EQ(journal.front().n, 3);
}

// The expected list is put together as debut, zoom, milieu, fin. An automatic zoom never reads the
// zoom text, and ModeDessin is read only when ModeQuelvan is on. CKmer comes up again in fin for
// the renderers that ask for it after the sea step, which the line renderer does not.
TEST_F(Passe, ReadsEachControlOnceInTheOrderOfItsSteps) {
  Taille = 4;
  source.reg = 2;
  using L = std::vector<std::string>;
  const L debut = {"Iter", "Reg", "CKauto"};
  const L milieu = {"NiveauMer", "Azimut", "Elevation", "Lazimut", "Lelevation", "CKmer"};
  struct {
    bool zoomAuto, quelvan;
    TModeDessin mode;
    L zoom, fin;
  } const cas[] = {
      {true, true, TModeDessin::Auto, {}, {"ModeQuelvan", "ModeDessin", "CKmer"}},
      {false, true, TModeDessin::Points, {"Grossissement", "Separateur"}, {"ModeQuelvan", "ModeDessin", "CKmer"}},
      {true, true, TModeDessin::Lignes, {}, {"ModeQuelvan", "ModeDessin"}},
      {true, false, TModeDessin::Lignes, {}, {"ModeQuelvan", "CKmer", "CKmer"}},
  };
  for (const auto& c : cas) {
    source.zoomAuto = c.zoomAuto;
    source.grossissement = "2";
    source.modeQuelvan = c.quelvan;
    source.mode = c.mode;
    // Both logs accumulate across passes, so they are emptied before each case.
    source.lectures.clear();
    hote.lecturesTaille = 0;
    rendu.Dessiner();
    L attendu = debut;
    attendu.insert(attendu.end(), c.zoom.begin(), c.zoom.end());
    attendu.insert(attendu.end(), milieu.begin(), milieu.end());
    attendu.insert(attendu.end(), c.fin.begin(), c.fin.end());
    EXPECT_EQ(source.lectures, attendu);
    EXPECT_EQ(hote.lecturesTaille, 2);  // the image size, once
  }
}

// Reg 2 on a side of 4 gives a step of 1 and 16 cells: 32 triangles, or 16 points. Lines and the
// map leave the journal empty and are told apart by their rows, 5 against 4.
TEST_F(Passe, ChoosesTheRendererAndItsSeaLevel) {
  // A flat landscape at 0 with the sea at 10: the sea on floods everything.
  Taille = 4;
  source.reg = 2;
  source.niveauMer = 10;
  enum Genre { Tri, Pts, Lig, Carte };
  struct {
    bool quelvan;
    TModeDessin mode;
    bool mer;
    Genre genre;
    bool bleu;
  } const cas[] = {
      {true, TModeDessin::Auto, true, Tri, true},         {true, TModeDessin::Auto, false, Tri, false},
      {true, TModeDessin::Triangles, true, Tri, true},    {true, TModeDessin::Triangles, false, Tri, false},
      {true, TModeDessin::Points, true, Pts, true},       {true, TModeDessin::Points, false, Pts, false},
      {true, TModeDessin::Lignes, true, Lig, false},      {false, TModeDessin::Points, true, Carte, true},
      {false, TModeDessin::Auto, false, Carte, false},
  };
  TJournal journal;
  rendu.Journaliser(&journal);
  for (const auto& c : cas) {
    SCOPED_TRACE(static_cast<int>(&c - cas));
    source.modeQuelvan = c.quelvan;
    source.mode = c.mode;
    source.mer = c.mer;
    journal.clear();
    hote.presentations = 0;
    rendu.Dessiner();
    // Surface holds heights negated, so ground flooded to level 10 reads -10. The line renderer
    // gets the flooded grid as well, though it shows no blue.
    EXPECT_EQ(Surface[2][2], c.mer ? -10.0f : 0.0f);
    int bleus = 0;
    // Sea pixels are recognised by numeric value alone, so land colours and the background must
    // all compare below Bleu(90).
    for (TColor p : hote.image) bleus += p >= Bleu(90);
    switch (c.genre) {
      case Tri: ASSERT_EQ(journal.size(), 32u); EXPECT_EQ(journal[0].n, 3); break;
      case Pts: ASSERT_EQ(journal.size(), 16u); EXPECT_EQ(journal[0].n, 1); break;
      case Lig: EXPECT_TRUE(journal.empty()); EXPECT_EQ(hote.presentations, 5); break;
      case Carte: EXPECT_TRUE(journal.empty()); EXPECT_EQ(hote.presentations, 4); break;
    }
    EXPECT_EQ(bleus > 0, c.bleu);
  }
}

// The conversion fails after the interruption flag is cleared but before the light, the sea step
// and the image size. That order is what leaves the light, Surface and its generation as they
// were, with no frame presented.
TEST_F(Passe, ZoomTextThatIsNoNumberEndsThePassBeforeAnythingChanges) {
  Taille = 4;
  Altitudes[1][1] = 9;
  Surface[1][1] = 123;
  Lumiere = {0.25f, 0.5f, 0.75f};
  Interrompu = true;
  const uint32_t generation = GenerationSurface;
  source.zoomAuto = false;
  source.grossissement = "abc";
  try {
    rendu.Dessiner();
    FAIL() << "no error";
  } catch (const EConversion& e) {
    EXPECT_STREQ(e.what(), "'abc' is not a valid floating point value");
  }
  EXPECT_FALSE(Interrompu);
  EXPECT_EQ(Lumiere.X, 0.25f);
  EXPECT_EQ(Lumiere.Y, 0.5f);
  EXPECT_EQ(Lumiere.Z, 0.75f);
  EXPECT_EQ(Surface[1][1], 123.0f);
  EXPECT_EQ(GenerationSurface, generation);
  EXPECT_EQ(hote.presentations, 0);
  EXPECT_EQ(hote.lecturesTaille, 0);
  // The separator is the last control read, which shows that the pass stopped at the zoom and went
  // on to no later step.
  EXPECT_EQ(source.lectures.back(), "Separateur");
}

// Without the reset at the start of a pass, a flag left over from earlier would stop these passes
// after their first row instead of letting all 8 through.
TEST_F(Passe, AnInterruptionAskedBetweenPassesIsCleared) {
  Taille = 8;
  source.reg = 3;
  for (bool quelvan : {true, false}) {
    Interrompu = true;
    hote.presentations = 0;
    source.modeQuelvan = quelvan;
    rendu.Dessiner();
    EXPECT_EQ(hote.presentations, 8);
  }
}

// Each renderer: rows presented, the frame its size and released, an
// interruption after the current row, an error raised between rows.
struct CasRenderer {
  const char* nom;
  bool quelvan;
  TModeDessin mode;
  int rangees;  // Taille 8, Reg 3
  // False for a renderer that runs to its last row even when Interrompu is set.
  bool interruptible;
};
// Lines take 9 rows where the others take 8, since 8 cells in a row are bounded by 9 grid lines.
const CasRenderer renderers[] = {
    {"triangles", true, TModeDessin::Triangles, 8, true},
    {"points", true, TModeDessin::Points, 8, true},
    {"lignes", true, TModeDessin::Lignes, 9, false},
    {"carte", false, TModeDessin::Auto, 8, true},
};

// What a row shows: the canvas's changed area and the blocks a renderer
// wrote itself, clipped to the frame; the first row, the whole frame.
TEST(Trame, EachRowPresentsTheCanvasAreaAndTheMarkedBlocks) {
  FauxHote hote(10, 10);
  TTrame trame(hote);
  // Compares the latest presentation with the expected zones in order: marked blocks as they were
  // marked, then the canvas area. The size is asserted first so that z[i] stays in range; a failed
  // ASSERT leaves only this lambda, and the test continues with the next row.
  auto zones = [&](std::initializer_list<TRect> attendues) {
    ASSERT_FALSE(hote.zones.empty());
    const std::vector<TRect>& z = hote.zones.back();
    ASSERT_EQ(z.size(), attendues.size());
    size_t i = 0;
    for (const TRect& a : attendues) {
      EXPECT_TRUE(z[i].Left == a.Left && z[i].Top == a.Top && z[i].Right == a.Right && z[i].Bottom == a.Bottom)
          << "zone " << i << " of presentation " << hote.zones.size();
      ++i;
    }
  };
  trame.FinRangee();
  zones({{0, 0, 10, 10}});
  trame.Marquer({1, 1, 2, 2});
  trame.Marquer({5, 5, 7, 6});
  trame.Marquer({-5, -5, 1, 1});    // clipped
  trame.Marquer({20, 20, 30, 30});  // outside: nothing
  trame.FinRangee();
  zones({{1, 1, 2, 2}, {5, 5, 7, 6}, {0, 0, 1, 1}});
  trame.Marquer({1, 1, 2, 2});
  // Rectangles exclude their right and bottom edges, so the single pixel (8, 8) appears as {8, 8,
  // 9, 9}.
  trame.Canvas().SetPixel(8, 8, clGreen);
  trame.FinRangee();
  zones({{1, 1, 2, 2}, {8, 8, 9, 9}});
  trame.FinRangee();  // nothing since
  zones({});
}

// A frame presented at least once is handed back once at its end, saying
// whether anything was drawn since it was last presented.
TEST(Trame, APresentedFrameIsHandedBackSayingWhetherItIsAsPresented) {
  struct Cas {
    const char* nom;
    std::function<void(TTrame&)> renderer;
    // One entry for each time the frame is handed back, true if nothing was drawn since it was
    // last presented; empty when it was never presented.
    std::vector<bool> retraits;
  };
  const Cas cas[] = {
      {"never presented", [](TTrame& t) { t.Canvas().SetPixel(1, 1, clGreen); }, {}},
      {"presented last", [](TTrame& t) { t.Canvas().SetPixel(1, 1, clGreen); t.FinRangee(); }, {true}},
      {"a pixel drawn since", [](TTrame& t) { t.FinRangee(); t.Canvas().SetPixel(1, 1, clGreen); }, {false}},
      {"a block marked since", [](TTrame& t) { t.FinRangee(); t.Marquer({2, 2, 3, 3}); }, {false}},
      {"a block outside since", [](TTrame& t) { t.FinRangee(); t.Marquer({20, 20, 30, 30}); }, {true}},
      {"error within a row",
       [](TTrame& t) {
         t.FinRangee();
         t.Canvas().SetPixel(1, 1, clGreen);
         throw std::runtime_error("boom");
       },
       {false}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    FauxHote hote(10, 10);
    try {
      // The frame lives inside the try block so that it is destroyed, by normal exit or by
      // unwinding, before retraits is examined.
      TTrame trame(hote);
      c.renderer(trame);
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(hote.retraits, c.retraits);
  }
}

// Runs each renderer three times on a fresh host: to the end, with an interruption asked in the
// first row's messages, and with an exception thrown in the second's. Each run replaces the host,
// which also resets its counters and its message handler.
TEST_F(Passe, FrameProtocolOfEveryRenderer) {
  CommandeConstruction({1, 3, 70});
  source.reg = 3;
  for (const auto& c : renderers) {
    SCOPED_TRACE(c.nom);
    source.modeQuelvan = c.quelvan;
    source.mode = c.mode;

    hote = FauxHote(120, 90);
    // A window resized during the pass leaves the frame at its first size.
    hote.messages = [&](int) { hote.largeur = 300; };
    rendu.Dessiner();
    EXPECT_EQ(hote.presentations, c.rangees);
    EXPECT_EQ(hote.traitements, c.rangees);
    EXPECT_EQ(hote.largeurImage, 120);
    EXPECT_EQ(hote.hauteurImage, 90);
    EXPECT_EQ(hote.lecturesTaille, 2);
    EXPECT_EQ(hote.retraits, std::vector<bool>{true});
    ASSERT_FALSE(hote.modifies.empty());
    const TRect& premier = hote.modifies.front();
    EXPECT_TRUE(premier.Left == 0 && premier.Top == 0 && premier.Right == 120 && premier.Bottom == 90);
    // The count of live bitmaps must return to its earlier value, here and after the exception, or
    // a pass has leaked its frame.
    EXPECT_EQ(TBitmap::Alive(), vivants);

    hote = FauxHote(120, 90);
    hote.messages = [](int n) { if (n == 1) Interrompu = true; };
    rendu.Dessiner();
    EXPECT_EQ(hote.presentations, c.interruptible ? 1 : c.rangees);
    EXPECT_TRUE(Interrompu);  // left set until the next pass

    hote = FauxHote(120, 90);
    // Interrompu is still set from the run before; only because the new pass clears it do the
    // interruptible renderers reach a second row and this throw.
    hote.messages = [](int n) { if (n == 2) throw std::runtime_error("boom"); };
    EXPECT_THROW(rendu.Dessiner(), std::runtime_error);
    EXPECT_EQ(hote.presentations, 2);
    EXPECT_EQ(hote.retraits, std::vector<bool>{true});  // nothing drawn after the messages
    EXPECT_EQ(TBitmap::Alive(), vivants);
  }
}

// Five iterations give a side of 32 and a step of 1, so each row adds 2 * 32 triangles. Both
// passes share one host but only the outer one writes to the journal, which therefore ends with 2
// * 32 * 32 entries while the host counts 64 presentations.
TEST_F(Passe, APassNestedInATrianglePassAndTheOuterOneGoingOn) {
  CommandeConstruction({1, 5, 70});
  source.iter = 5;
  source.reg = 5;
  source.mode = TModeDessin::Triangles;
  FausseSource interne;
  interne.iter = 5;
  interne.reg = 5;
  interne.niveauMer = 20;  // floods more: the outer pass continues on a new Surface
  interne.lazimut = 90;    // and in another light
  TRendu renduInterne(interne, hote);
  TJournal journal;
  rendu.Journaliser(&journal);
  size_t avantImbrication = 0;
  int presentationsInternes = 0;
  hote.messages = [&](int n) {
    // Presentations are numbered across both passes, so the value 3 comes once and the inner pass
    // does not start another.
    if (n != 3) return;
    avantImbrication = journal.size();
    const int avant = hote.presentations;
    renduInterne.Dessiner();
    presentationsInternes = hote.presentations - avant;
  };
  rendu.Dessiner();
  EXPECT_EQ(presentationsInternes, 32);
  EXPECT_EQ(hote.presentations, 32 + 32);
  EXPECT_EQ(journal.size(), 2u * 32 * 32);
  ASSERT_EQ(avantImbrication, 3u * 2 * 32);

  // After the inner pass the outer one draws what a pass over the new
  // Surface draws: nothing it kept from the old grid shows.
  TJournal reference;
  FauxHote hoteReference(120, 90);
  TRendu renduReference(source, hoteReference);
  renduReference.Journaliser(&reference);
  // The renderer is called directly, with the outer pass's zoom for 5 iterations and its sea level
  // of 0, so it draws from Surface and Lumiere exactly as the inner pass left them.
  renduReference.DessinTrianglesMer(5, 30, 30, 11.25f, 0);
  ASSERT_EQ(reference.size(), journal.size());
  bool avantDifferent = false;
  for (size_t i = 0; i < journal.size(); ++i) {
    const bool pareil = std::memcmp(&journal[i], &reference[i], sizeof(TFacette)) == 0;
    if (i < avantImbrication) {
      avantDifferent |= !pareil;
    } else {
      ASSERT_TRUE(pareil) << "triangle " << i;
    }
  }
  // Guards the comparison itself: if the rows before the nest matched the reference as well, the
  // inner pass would have changed nothing and the equality after it would prove nothing.
  EXPECT_TRUE(avantDifferent);
}

// A construction of another size run between two rows of an outer pass: the
// outer renderer goes on with its own limits and reads only cells of the grid
// (the sanitizer build checks every index).
TEST_F(Passe, AConstructionOfAnotherSizeBetweenRows) {
  // Shrinking and growing are both covered, up to 6 to 1, which takes the side from 64 to 2 while
  // the outer pass still has almost all its rows ahead.
  struct { int iterAvant, iterApres; } const tailles[] = {{9, 7}, {7, 9}, {6, 1}, {1, 6}};
  for (const auto& t : tailles) {
    for (const auto& c : renderers) {
      SCOPED_TRACE(std::string(c.nom) + " " + std::to_string(t.iterAvant) + "->" +
                   std::to_string(t.iterApres));
      CommandeConstruction({1, t.iterAvant, 70});
      source.iter = t.iterAvant;
      source.reg = t.iterAvant;
      source.modeQuelvan = c.quelvan;
      source.mode = c.mode;
      // Worked out before the pass starts, because the construction in the first row's messages
      // changes Taille.
      const int rangees = c.mode == TModeDessin::Lignes ? Taille + 1 : Taille;
      hote = FauxHote(120, 90);
      // With no callback set, the nested construction draws no pass of its own and the count below
      // is the outer pass's rows alone.
      FinConstruction = nullptr;
      hote.messages = [&](int n) {
        if (n == 1) CommandeConstruction({1, t.iterApres, 70});
      };
      rendu.Dessiner();
      EXPECT_EQ(hote.presentations, rangees);
    }
  }
}

TEST_F(Passe, AMapPassGoingOnAfterANestedSmallerConstructionLeavesLostStripsEmpty) {
  CommandeConstruction({1, 9, 70});
  source.iter = 9;
  source.reg = 9;
  source.modeQuelvan = false;
  hote = FauxHote(400, 400);
  FausseSource interne;  // the construction's own pass, as the program runs it
  interne.modeQuelvan = false;
  TRendu renduInterne(interne, hote);
  int presentationsInternes = 0;
  bool fait = false;
  hote.messages = [&](int n) {
    if (n != 5 || fait) return;
    fait = true;
    // The construction calls this when it ends, so the inner map pass runs over the new, smaller
    // grid while the outer one waits in its fifth row.
    FinConstruction = [&] { renduInterne.Dessiner(); };
    const int avant = hote.presentations;
    CommandeConstruction({1, 7, 70});
    presentationsInternes = hote.presentations - avant;
  };
  rendu.Dessiner();
  FinConstruction = nullptr;
  EXPECT_EQ(presentationsInternes, 128);
  // The outer pass keeps the 512 strips it began with, although the grid now has a side of 128.
  EXPECT_EQ(hote.presentations, 512 + 128);
  // Zoom 0.703125: after the nest the strips show columns 128 - q only, up
  // to x = R(129 z + 10) = 101; strips past q = 128 draw nothing.
  int dessines = 0;
  for (int y = 16; y < 400; ++y)
    for (int x = 0; x < 400; ++x) {
      const bool loin = y >= 103 || x >= 103;
      if (loin) {
        EXPECT_EQ(hote.Pixel(x, y), clBlack) << x << "," << y;
      }
      dessines += hote.Pixel(x, y) != clBlack;
    }
  // An entirely black picture would satisfy the check above, so a minimum of drawn pixels is
  // required too.
  EXPECT_GT(dessines, 1000);
}

}  // namespace
