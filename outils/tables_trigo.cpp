// SPDX-License-Identifier: MIT
// Writes render/exact/tables_trigo.cpp: the view's and the light's cosines and
// sines of whole degrees as the x87 unit and its library give them.
//   g++ -std=c++20 -O1 -ffp-contract=off outils/tables_trigo.cpp -o /tmp/tables_trigo
//   /tmp/tables_trigo > render/exact/tables_trigo.cpp
// Run on x86-64 only (long double must be the x87 format); test-trigo checks
// every entry against the unit again.
#include <cfloat>
#include <cmath>
#include <cstdio>

static_assert(LDBL_MANT_DIG == 64, "the tables come from the x87 unit");

namespace {

constexpr long double kPi = 3.1415926L;

void Doubles(const char* nom, double (*f)(int), int n) {
  std::printf("const double %s[%d] = {\n", nom, n);
  for (int k = 0; k < n; ++k) std::printf("%s%a,%s", k % 4 ? " " : "    ", f(k), k % 4 == 3 || k == n - 1 ? "\n" : "");
  std::printf("};\n\n");
}

void Floats(const char* nom, float (*f)(int), int n) {
  std::printf("const float %s[%d] = {\n", nom, n);
  for (int k = 0; k < n; ++k) std::printf("%s%af,%s", k % 6 ? " " : "    ", static_cast<double>(f(k)), k % 6 == 5 || k == n - 1 ? "\n" : "");
  std::printf("};\n\n");
}

// The view: the angle stored as a double, its cosine and sine as doubles.
double Vue(int d) { return static_cast<double>(kPi * static_cast<float>(d) / 180); }
double CosVue(int d) { return static_cast<double>(std::cos(static_cast<long double>(Vue(d)))); }
double SinVue(int d) { return static_cast<double>(std::sin(static_cast<long double>(Vue(d)))); }
// The light: the angle kept extended, its cosine and sine as singles.
long double Lumiere(int d) { return d * kPi / 180; }
float CosLumiere(int d) { return static_cast<float>(std::cos(Lumiere(d))); }
float SinLumiere(int d) { return static_cast<float>(std::sin(Lumiere(d))); }

}  // namespace

int main() {
  std::printf("// SPDX-License-Identifier: MIT\n");
  std::printf("// Cosines and sines of whole degrees 0..360, written by outils/tables_trigo.cpp.\n");
  std::printf("#include \"render/exact/tables_trigo.h\"\n\nnamespace tables_trigo {\n\n");
  Doubles("kCosVue", CosVue, 361);
  Doubles("kSinVue", SinVue, 361);
  Floats("kCosLumiere", CosLumiere, 361);
  Floats("kSinLumiere", SinLumiere, 361);
  std::printf("}  // namespace tables_trigo\n");
}
