// SPDX-License-Identifier: MIT
// The table of a description's keys: its order, and every key's default written and read back.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "fichiers/cles_description.h"
#include "fichiers/lecture_valeurs.h"
#include "fichiers/parametres_fichier.h"

namespace {

// The parameter text and its reader rest on this order: the fixed keys by
// edition, the facultative ones after them, every name once.
TEST(ClesDescription, FixedKeysByEditionThenTheFacultativeOnesEachOnce) {
  std::set<std::string> noms;
  int edition = 1;
  bool facultatives = false;
  for (const CleDescription& c : ClesDescription()) {
    EXPECT_TRUE(noms.insert(c.nom).second) << c.nom << " twice";
    EXPECT_GE(c.edition, 1) << c.nom;
    EXPECT_LE(c.edition, EditionTexte()) << c.nom;
    if (c.facultative) {
      facultatives = true;
      continue;
    }
    EXPECT_FALSE(facultatives) << c.nom << " is fixed but comes after a facultative key";
    EXPECT_GE(c.edition, edition) << c.nom << " is of an older edition than the key before it";
    edition = c.edition;
    EXPECT_TRUE(c.ecrire(TDescription{})) << c.nom << " is fixed but not written";
  }
}

// Each key's value for the default description, read alone into another
// description, writes the same value again: a key whose reader and writer
// disagree would make every file refuse itself.
TEST(ClesDescription, EveryWrittenValueReadsBackTheSame) {
  TDescription d;
  d.vue.graine = 12345;
  d.vue.incomplet = true;
  d.vue.etendueCarte = TEtendueCarte{-12.5f, -830.25f};
  d.vue.zoomAutomatique = false;
  d.vue.grossissement = "2.5";
  d.affinage = 2;
  d.socle = 7;
  d.echelleHauteur = kEchelleImage;
  d.erosion = {30, 200, 12};
  for (const CleDescription& c : ClesDescription()) {
    const auto valeur = c.ecrire(d);
    ASSERT_TRUE(valeur) << c.nom;
    TDescription lu;
    lu.erosion.pas = d.erosion.pas;  // the erosion's knobs are written only with its steps
    ASSERT_NO_THROW(c.lire(lu, *valeur)) << c.nom << "=" << *valeur;
    lu.vue.regularite = RegulariteEffective(lu.vue.regularite, d.quelvan.iter);
    EXPECT_EQ(c.ecrire(lu), valeur) << c.nom;
  }
  TDescription relu;
  ASSERT_TRUE(LireTexteParametres(TexteParametres(d), relu));
  EXPECT_EQ(TexteParametres(relu), TexteParametres(d));
}

}  // namespace
