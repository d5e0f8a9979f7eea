// SPDX-License-Identifier: MIT
// Fakes of the view settings and of the host a pass draws for, and a fixture
// that starts every test from the start-up state.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <span>
#include <ostream>
#include <string>
#include <vector>

#include "render/canvas/bitmap.h"
#include "render/facette.h"
#include "render/passe.h"
#include "render/source_vue.h"
#include "render/exact/vecteur.h"
#include "render/exact/ombre.h"
#include "render/exact/lumiere.h"
#include "render/exact/projection.h"
#include "render/perspective/vue.h"
#include "terrain/alea.h"
#include "terrain/construire.h"
#include "terrain/parametres.h"
#include "terrain/grille.h"

// Every field settable; starts as the view dialog is designed. Each read is
// logged, so a test can see which controls a pass reads, and when.
class FausseSource : public TSourceVue {
 public:
  int32_t iter = 7;
  int32_t reg = 7;
  bool zoomAuto = true;
  std::string grossissement = "1";
  char separateur = '.';
  int32_t niveauMer = 0;
  bool mer = true;
  int32_t azimut = 30;
  int32_t elevation = 30;
  int32_t lazimut = 0;
  int32_t lelevation = 35;
  bool modeQuelvan = true;
  TModeDessin mode = TModeDessin::Auto;
  std::vector<std::string> lectures;

  int32_t Iter() override { return Lu("Iter", iter); }
  int32_t Reg() override { return Lu("Reg", reg); }
  bool ZoomAutomatique() override { return Lu("CKauto", zoomAuto); }
  std::string Grossissement() override { return Lu("Grossissement", grossissement); }
  char SeparateurDecimal() override { return Lu("Separateur", separateur); }
  int32_t NiveauMer() override { return Lu("NiveauMer", niveauMer); }
  bool Mer() override { return Lu("CKmer", mer); }
  int32_t Azimut() override { return Lu("Azimut", azimut); }
  int32_t Elevation() override { return Lu("Elevation", elevation); }
  int32_t Lazimut() override { return Lu("Lazimut", lazimut); }
  int32_t Lelevation() override { return Lu("Lelevation", lelevation); }
  bool ModeQuelvan() override { return Lu("ModeQuelvan", modeQuelvan); }
  TModeDessin ModeDessin() override { return Lu("ModeDessin", mode); }

 private:
  template <class T>
  T Lu(const char* nom, T valeur) {
    lectures.push_back(nom);
    return valeur;
  }
};

// Keeps a copy of the last frame presented and what each presentation said
// changed; TraiterMessages runs `messages` (nested commands, Del).
class FauxHote : public THoteDessin {
 public:
  FauxHote(int largeur = 120, int hauteur = 90) : largeur(largeur), hauteur(hauteur) {}
  int largeur;
  int hauteur;
  int lecturesTaille = 0;
  int presentations = 0;
  int traitements = 0;
  std::vector<TRect> modifies;  // per presentation, the box around its zones
  std::vector<std::vector<TRect>> zones;  // per presentation, as given
  std::vector<TColor> image;  // the last frame presented
  int largeurImage = 0;
  int hauteurImage = 0;
  std::function<void(int presentation)> messages;
  std::vector<bool> retraits;  // per frame handed back, its commePresentee

  int LargeurImage() override { ++lecturesTaille; return largeur; }
  int HauteurImage() override { ++lecturesTaille; return hauteur; }
  void Presenter(const TBitmap& trame, std::span<const TRect> z) override {
    ++presentations;
    TRect boite = kRectRien;
    for (const TRect& r : z) boite = Union(boite, r);
    modifies.push_back(boite.Vide() ? TRect{} : boite);
    zones.emplace_back(z.begin(), z.end());
    largeurImage = trame.Width();
    hauteurImage = trame.Height();
    image.assign(trame.Pixels(), trame.Pixels() + static_cast<size_t>(trame.Width()) * trame.Height());
  }
  void TraiterMessages() override {
    ++traitements;
    if (messages) messages(presentations);
  }
  void Retirer(TBitmap&, bool commePresentee) noexcept override { retraits.push_back(commePresentee); }
  TColor Pixel(int x, int y) const { return image.at(static_cast<size_t>(y) * largeurImage + x); }
};

// FNV-1a over the colour values of a picture: one changed pixel changes it.
inline uint64_t Empreinte(const std::vector<TColor>& image) {
  uint64_t h = 14695981039346656037ull;
  for (TColor c : image) {
    for (int octet = 0; octet < 4; ++octet) {
      h ^= (c >> (8 * octet)) & 0xFFu;
      h *= 1099511628211ull;
    }
  }
  return h;
}

// The cells (I, J) in the order of the traversal, written from its rules.
template <class F>
void ParcoursAttendu(const TVue& vue, F&& cellule) {
  int16_t I = vue.I0;
  do {
    int16_t J = vue.S;
    do {
      cellule(I, J);
      J = static_cast<int16_t>(J + vue.S);
    } while ((J - Taille) * vue.S <= 0);
    I = static_cast<int16_t>(I + vue.D);
  } while ((I - vue.I1) * vue.D <= 0);
}

// The shading point of a grid point: row, column, rounded height.
inline TVecteur PointOmbreAttendu(int r, int c) {
  return {static_cast<float>(r), static_cast<float>(c), std::nearbyint(Surface[r][c])};
}

inline TPoint Ecran(const TVue& vue, int r, int c) {
  const TEcran e = Projeter(vue, r, c);
  return {e.X, e.Y};
}

inline bool EstMer(TColor c) { return (c & 0xFFFFu) == 0 && c >= Bleu(90) && c <= Bleu(119); }

// What the triangle renderer (n = 3) or the point renderer (n = 1) draws,
// built from the literal Ombre; the sea colours draw from the random
// source as the renderer does, so set Graine as it was before the pass.
inline TJournal FacettesAttendues(const TVue& vue, int n, bool mer, float niveau) {
  TJournal attendu;
  ParcoursAttendu(vue, [&](int I, int J) {
    const int S = vue.S, D = vue.D;
    const int r1 = J - S, c1 = I - D, r2 = J, c2 = I - D, r3 = J - S, c3 = I, r4 = J, c4 = I;
    TColor couleur = mer && Surface[r2][c2] >= -niveau
                         ? Bleu(90 + AleaEntier(30))
                         : Vert(Ombre(PointOmbreAttendu(r1, c1), PointOmbreAttendu(r2, c2),
                                      PointOmbreAttendu(r4, c4)));
    if (n == 1) {
      attendu.push_back({couleur, 1, {Ecran(vue, r1, c1), {}, {}}});
      return;
    }
    attendu.push_back({couleur, 3, {Ecran(vue, r1, c1), Ecran(vue, r2, c2), Ecran(vue, r4, c4)}});
    couleur = mer && Surface[r3][c3] >= -niveau
                  ? Bleu(90 + AleaEntier(30))
                  : Vert(Ombre(PointOmbreAttendu(r1, c1), PointOmbreAttendu(r4, c4),
                               PointOmbreAttendu(r3, c3)));
    attendu.push_back({couleur, 3, {Ecran(vue, r1, c1), Ecran(vue, r3, c3), Ecran(vue, r4, c4)}});
  });
  return attendu;
}

inline bool operator==(const TFacette& a, const TFacette& b) {
  if (a.couleur != b.couleur || a.n != b.n) return false;
  for (int i = 0; i < a.n; ++i)
    if (a.p[i].x != b.p[i].x || a.p[i].y != b.p[i].y) return false;
  return true;
}

inline std::ostream& operator<<(std::ostream& o, const TFacette& f) {
  o << "{" << f.couleur << ":";
  for (int i = 0; i < f.n; ++i) o << " (" << f.p[i].x << "," << f.p[i].y << ")";
  return o << "}";
}

// Graine after `pas` steps of the random source.
inline uint32_t GraineApres(uint32_t graine, int pas) {
  for (int i = 0; i < pas; ++i) graine = graine * 134775813u + 1u;
  return graine;
}

// The settings of one stored picture: landscape 1 with `iter` iterations
// (altitude 70), the view dialog otherwise as designed.
struct TReglages {
  int iter = 7;
  int reg = 7;
  int32_t azimut = 30;
  int32_t elevation = 30;
  bool mer = true;
  int32_t niveau = 0;
  int largeur = 120;
  int hauteur = 90;
};

class Rendu : public ::testing::Test {
 protected:
  void SetUp() override {
    ReinitialiserTerrain();
    FinConstruction = nullptr;
    Interrompu = false;
    Lumiere = {};
    vivants = TBitmap::Alive();
  }
  void TearDown() override { EXPECT_EQ(TBitmap::Alive(), vivants) << "a frame was not released"; }

  // Every cell of rows and columns 0..taille set to v, Taille set to taille.
  static void GrillePlate(int16_t taille, float v) {
    Taille = taille;
    for (int r = 0; r <= taille; ++r)
      for (int c = 0; c <= taille; ++c) Surface[r][c] = v;
    ++GenerationSurface;
  }

  // From start-up: the construction, then one pass; the final frame's hash.
  // The hash of the last frame of a whole pass. The pictures behind the
  // tables of hashes are checked pixel for pixel (facet by facet for
  // triangles) by the independent implementation, tests/cli/verifier_images.py
  // (CTest's images-independantes). After a deliberate change of a picture:
  // let that check pass first, then take each new hash from the failure
  // message of the test that holds it (GTest prints the value computed).
  uint64_t EmpreintePasse(const TReglages& r) {
    ReinitialiserTerrain();
    CommandeConstruction({1, r.iter, 70});
    source.iter = r.iter;
    source.reg = r.reg;
    source.azimut = r.azimut;
    source.elevation = r.elevation;
    source.mer = r.mer;
    source.niveauMer = r.niveau;
    hote = FauxHote(r.largeur, r.hauteur);
    rendu.Dessiner();
    return Empreinte(hote.image);
  }

  int vivants = 0;
  FausseSource source;
  FauxHote hote;
  TRendu rendu{source, hote};
};
