// SPDX-License-Identifier: MIT
// The OBJ export of the grid: one vertex per point, two triangles per cell.
#include "fichiers/formats_maillage.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace {

// The slope along one axis by central differences, one-sided at the edges.
double Pente(const CarreHauteurs& g, int r0, int c0, int r1, int c1, int pas) {
  return (static_cast<double>(g(r1, c1)) - static_cast<double>(g(r0, c0))) / pas;
}

// Lines of text gathered in a block and written whole: formatting each number
// with std::to_chars rather than through a printf format. Both give the same
// characters: an integer is its plain decimal form, and to_chars with a
// precision is defined as printf's %.*f in the "C" locale (the exact value,
// rounded to the nearest, ties to even; "-0.000000" for a negative value that
// rounds to zero).
class Lignes {
 public:
  explicit Lignes(TPuits& f) : f_(f) {}
  Lignes(const Lignes&) = delete;
  Lignes& operator=(const Lignes&) = delete;
  ~Lignes() { Vider(); }

  Lignes& Texte(const char* t) {
    const size_t n = std::strlen(t);
    std::memcpy(Place(n), t, n);
    fin_ += n;
    return *this;
  }
  Lignes& Entier(long long v) {
    fin_ = static_cast<size_t>(std::to_chars(Place(kChiffres), bloc_ + kTaille, v).ptr - bloc_);
    return *this;
  }
  // printf's %.6f (which a standard library without the floating-point
  // to_chars, as the WebAssembly toolchain's libc++ 13, gives itself).
  Lignes& Decimal6(double v) {
#if defined(__cpp_lib_to_chars)
    fin_ = static_cast<size_t>(std::to_chars(Place(kChiffres), bloc_ + kTaille, v, std::chars_format::fixed, 6).ptr -
                               bloc_);
#else
    fin_ += static_cast<size_t>(std::snprintf(Place(kChiffres), kChiffres, "%.6f", v));
#endif
    return *this;
  }

 private:
  // Room for one number: a long long, or a %.6f of a normal's coordinate
  // (within [-1, 1]) with a wide margin.
  static constexpr size_t kChiffres = 320;
  static constexpr size_t kTaille = 1 << 16;
  char* Place(size_t n) {
    if (kTaille - fin_ < n) Vider();
    return bloc_ + fin_;
  }
  void Vider() {
    f_.Ecrire(bloc_, fin_);
    fin_ = 0;
  }
  TPuits& f_;
  size_t fin_ = 0;
  char bloc_[kTaille];
};

}  // namespace

void EcrireObj(TPuits& f, const CarreHauteurs& g, const std::vector<std::string>& commentaires) {
  for (const std::string& c : commentaires) f.Ecrire("# " + c + "\n");
  const int t = g.taille;
  Lignes o(f);
  for (int r = 0; r <= t; ++r)
    for (int c = 0; c <= t; ++c)
      o.Texte("v ").Entier(c).Texte(" ").Entier(llrintf(g(r, c))).Texte(" ").Entier(r).Texte("\n");
  for (int r = 0; r <= t; ++r)
    for (int c = 0; c <= t; ++c) {
      const int c0 = c > 0 ? c - 1 : c, c1 = c < t ? c + 1 : c;
      const int r0 = r > 0 ? r - 1 : r, r1 = r < t ? r + 1 : r;
      const double px = Pente(g, r, c0, r, c1, c1 - c0);
      const double pz = Pente(g, r0, c, r1, c, r1 - r0);
      const double n = std::sqrt(px * px + 1.0 + pz * pz);
      o.Texte("vn ").Decimal6(-px / n).Texte(" ").Decimal6(1.0 / n).Texte(" ").Decimal6(-pz / n).Texte("\n");
    }
  const auto indice = [t](int r, int c) { return r * (t + 1) + c + 1; };
  const auto sommets = [&o](int a, int b, int d) {
    o.Texte("f ").Entier(a).Texte("//").Entier(a).Texte(" ").Entier(b).Texte("//").Entier(b);
    o.Texte(" ").Entier(d).Texte("//").Entier(d).Texte("\n");
  };
  for (int r = 0; r < t; ++r)
    for (int c = 0; c < t; ++c) {
      const int a = indice(r, c), b = indice(r + 1, c), d = indice(r, c + 1), e = indice(r + 1, c + 1);
      sommets(a, b, d);
      sommets(d, b, e);
    }
}
