// SPDX-License-Identifier: MIT
// The conversion of the zoom text to a real: accepted forms, refusals, overflow.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <string>

#include "render/exact/bit_cast.h"
#include "render/exact/erreur.h"
#include "render/exact/str_to_float.h"

namespace {

std::string Message(const std::string& texte) { return "'" + texte + "' is not a valid floating point value"; }

}  // namespace

TEST(StrToFloat, AcceptedNumbers) {
  struct Cas {
    const char* texte;
    char separateur;
    float valeur;
  } cas[] = {
      {"0", '.', 0.0f},
      {"1.5", '.', 1.5f},
      {"1,5", ',', 1.5f},
      {"  2.8125  ", '.', 2.8125f},
      {"+3", '.', 3.0f},
      {"-7.25", '.', -7.25f},
      {"5.", '.', 5.0f},
      {".5", '.', 0.5f},
      {",25", ',', 0.25f},
      {"1e3", '.', 1000.0f},
      {"1E+3", '.', 1000.0f},
      {"2.5e-1", '.', 0.25f},
      {"25e-1", ',', 2.5f},
      {"0.1", '.', 0.1f},                  // correctly rounded: 0x3dcccccd
      {"3.4028235e38", '.', FLT_MAX},      // above FLT_MAX, but rounds to it
      {"1e-50", '.', 0.0f},                // underflow is no error
      {"1e-40", '.', 1e-40f},              // a subnormal
      {"000000000000000000001", '.', 1.0f},
      {"1e0000000000000000000001", '.', 10.0f},
      {"0e999999999999", '.', 0.0f},
  };
  for (const Cas& k : cas) {
    EXPECT_EQ(StrToFloat(k.texte, k.separateur), k.valeur) << k.texte;
  }
  EXPECT_EQ(BitCast<uint32_t>(StrToFloat("0.1", '.')), 0x3dcccccdu);
  // A decimal halfway between two singles, one unit past it in the 30th
  // digit: rounding through a double first would go to even, rounding
  // once goes up.
  EXPECT_EQ(StrToFloat("16777217.000000000000000000000001", '.'), 16777218.0f);
  const float zero = StrToFloat("-0", '.');
  EXPECT_EQ(zero, 0.0f);
  EXPECT_TRUE(std::signbit(zero));
}

TEST(StrToFloat, TextsThatAreNoNumbers) {
  struct Cas {
    const char* texte;
    char separateur;
  } cas[] = {
      {"", '.'},       {"   ", '.'},     {"abc", '.'},     {"nan", '.'},     {"NaN", '.'},      {"inf", '.'},
      {"-inf", '.'},   {"infinity", '.'}, {"0x1p3", '.'},  {"0x10", '.'},    {"1.5", ','},      {"1,5", '.'},
      {"1.5.", '.'},   {"1..5", '.'},    {".", '.'},       {"+", '.'},       {"-", '.'},        {"e5", '.'},
      {"1e", '.'},     {"1e+", '.'},     {"1 5", '.'},     {"--1", '.'},     {"+-1", '.'},      {"1e5.5", '.'},
      {"\t1", '.'},    {"1\n", '.'},     {"1,5", ';'},     {"1f", '.'},      {"١", '.'},
  };
  for (const Cas& k : cas) {
    try {
      StrToFloat(k.texte, k.separateur);
      ADD_FAILURE() << "accepted: \"" << k.texte << "\"";
    } catch (const EConversion& e) {
      EXPECT_EQ(e.what(), Message(k.texte));
    }
  }
}

TEST(StrToFloat, BeyondSinglePrecision) {
  for (const char* texte : {"1e39", "-1e39", "3.4028236e38", "1e999999999999", "99999999999999999999999999999999999999999"}) {
    try {
      StrToFloat(texte, '.');
      ADD_FAILURE() << "accepted: " << texte;
    } catch (const EDepassement& e) {
      EXPECT_STREQ(e.what(), "Floating point overflow");
    }
  }
}
