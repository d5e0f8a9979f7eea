// SPDX-License-Identifier: MIT
// How far the double-precision projections may lie from the extended one: the margins and their proofs.
#pragma once

#include <cmath>
#include <cstdint>

#include "terrain/grille.h"

// The height bound: heights up to this magnitude take the fast projections,
// larger ones (a grid set by hand) the extended form.
inline constexpr double kHauteurProjetable = 0x1p17;

// The fast projections round a double X or Y only when it lies farther than
// a margin from a half: then the extended value, which is within the error
// bound below of it, rounds to the same whole number. Beyond the screen bound
// they step aside (clamping to kLimiteEcran decides there).
namespace marges {

// The grid side: |u| = |r - M| and |v| = |M - c| stay within kCoteGrille - 1,
// so |u cos + v sin| <= kPlan for any angle; the height adds at most kHauteur.
inline constexpr double kPlan = 2.0 * (kCoteGrille - 1);
inline constexpr double kHauteur = kHauteurProjetable / 10;
inline constexpr double kEcranRapide = 0x1p27;
static_assert(kPlan == 1024, "the grid side the proofs were written for");

// The zoom bound: up to this zoom, with a centre anywhere in 16 bits, a point
// well clear of a half can take the fast forms (beyond it they still give the
// right result, by the extended form, only slower).
inline constexpr double kZoomRapide = 0x1p14;
inline constexpr double kCentreMax = 0x1p15;

// One point, formed as written in double (Projeter): each operation errs by at
// most 2^-53 of its result (the height's * 0.1 by 2^-52 of the quotient), at
// most six of them in a row, so the double lies within
//   kErreurPoint * (terms |G| + |result|) <= kErreurPoint * (2 terms |G| + |C|)
// of the extended value (terms: kPlan for X, kPlan + kHauteur for Y; the
// extended form's own error, 2^-60 of it, fits in the slack). The margin is
// kSuretePoint times that.
inline constexpr double kErreurPoint = 0x1p-50;
inline constexpr double kSuretePoint = 4;
static_assert(6 * 0x1p-53 <= kErreurPoint, "six roundings of 2^-53 each");
static_assert(kSuretePoint >= 4, "the slack the fast form was proven and tested with; less needs a new proof");

inline double MargePoint(double termes, float g, double centre) {
  return kSuretePoint * kErreurPoint * (2 * termes * std::fabs(static_cast<double>(g)) + std::fabs(centre));
}
inline double MargePointX(float g, double cx) { return MargePoint(kPlan, g, cx); }
inline double MargePointY(float g, double cy) { return MargePoint(kPlan + kHauteur, g, cy); }
static_assert(kSuretePoint * kErreurPoint * (2 * (kPlan + kHauteur) * kZoomRapide + kCentreMax) < 0x1p-10,
              "the point margin at the zoom bound leaves nearly every point to the fast form");

// A column carried by steps (DepartColonne): at most kPas steps of S rows;
// each sum errs by 2^-53 of its value (at most kPlan |G| + |C|), the step
// S cos G by 2^-52 of S |G| (kPas steps: kPas 2^-52 |G| in all), G / 10 by
// 2^-51. With row 0 formed as a point, the carried X lies within
//   kErreurPoint (kPlan |G| + |C|) + kPas 2^-52 |G| + kPas 2^-53 (kPlan |G| + |C|)
//   <= kErreurPas (2 kPlan |G| + |C|)
// of the exact value, and Y, whose height term adds kErreurPoint kHauteur |G|,
// within kErreurPas ((2 kPlan + kHauteurColonne) |G| + |C|). The paired form
// (two rows a lane, steps of 2 S) takes half as many sums and a step twice as
// far: the same bound. The margin is kSureteColonne times it.
inline constexpr double kPas = kCoteGrille - 1;
inline constexpr double kErreurPas = kPas * 0x1p-52;
inline constexpr double kHauteurColonne = (static_cast<int32_t>(kHauteurProjetable) + 9) / 10;  // kHauteur rounded up
inline constexpr double kSureteColonne = 16;
static_assert(kErreurPoint + kPas * 0x1p-53 + kPas * 0x1p-52 / kPlan <= kErreurPas,
              "the three sources of error of a carried X");
static_assert(kErreurPoint * kHauteur <= kErreurPas * kHauteurColonne, "the height term of a carried Y");
static_assert(kSureteColonne >= 16, "the slack the fast form was proven and tested with; less needs a new proof");

inline double MargeColonne(double termes, float g, double centre) {
  return kSureteColonne * kErreurPas * (termes * std::fabs(static_cast<double>(g)) + std::fabs(centre));
}
inline double MargeColonneX(float g, double cx) { return MargeColonne(2 * kPlan, g, cx); }
inline double MargeColonneY(float g, double cy) { return MargeColonne(2 * kPlan + kHauteurColonne, g, cy); }
static_assert(kSureteColonne * kErreurPas * ((2 * kPlan + kHauteurColonne) * kZoomRapide + kCentreMax) < 0x1p-10,
              "the column margin at the zoom bound leaves nearly every point to the fast form");

}  // namespace marges
