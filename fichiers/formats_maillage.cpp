// SPDX-License-Identifier: MIT
// The OBJ export of the grid: one vertex per point, two triangles per cell.
#include "fichiers/formats_maillage.h"

#include <charconv>
#include <cmath>
#include <cstring>

#include "render/textures/normales.h"

namespace {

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
  // h times the height scale, exactly.
  Lignes& Hauteur(long long h, TEchelleHauteur e) {
    fin_ = static_cast<size_t>(DecimalEchelle(h, e, Place(kChiffresEchelle)) - bloc_);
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

void EcrireObj(TPuits& f, const CarreHauteurs& g, const std::vector<std::string>& commentaires,
               TEchelleHauteur echelle) {
  for (const std::string& c : commentaires) f.Ecrire("# " + c + "\n");
  const int t = g.taille;
  Lignes o(f);
  for (int r = 0; r <= t; ++r)
    for (int c = 0; c <= t; ++c)
      o.Texte("v ").Entier(c).Texte(" ").Hauteur(llrintf(g(r, c)), echelle).Texte(" ").Entier(r).Texte("\n");
  for (int r = 0; r <= t; ++r)
    for (int c = 0; c <= t; ++c) {
      const TPente p = PenteGrille(g, r, c, echelle);
      o.Texte("vn ").Decimal6(-p.px / p.n).Texte(" ").Decimal6(1.0 / p.n).Texte(" ").Decimal6(-p.pz / p.n).Texte("\n");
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
