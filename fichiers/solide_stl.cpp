// SPDX-License-Identifier: MIT
// Building the printable solid facet by facet and writing it as binary STL.
#include "fichiers/solide_stl.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

struct Point {
  double x, y, z;
};

void AjouterFloat(std::vector<uint8_t>& o, float x) {
  uint32_t bits;
  std::memcpy(&bits, &x, sizeof bits);
  for (int i = 0; i < 4; ++i) o.push_back(static_cast<uint8_t>(bits >> (8 * i)));
}

// The normal from the winding; no facet is flat: the surface's have a z of
// 1 in their cross product, the walls drop at least epaisseur >= 1, and the
// base's centre lies off every edge segment.
void AjouterTriangle(std::vector<uint8_t>& o, const Point& a, const Point& b, const Point& c) {
  const double ux = b.x - a.x, uy = b.y - a.y, uz = b.z - a.z;
  const double vx = c.x - a.x, vy = c.y - a.y, vz = c.z - a.z;
  const double nx = uy * vz - uz * vy, ny = uz * vx - ux * vz, nz = ux * vy - uy * vx;
  const double n = std::sqrt(nx * nx + ny * ny + nz * nz);
  for (const double x : {nx / n, ny / n, nz / n}) AjouterFloat(o, static_cast<float>(x));
  for (const Point* p : {&a, &b, &c}) {
    AjouterFloat(o, static_cast<float>(p->x));
    AjouterFloat(o, static_cast<float>(p->y));
    AjouterFloat(o, static_cast<float>(p->z));
  }
  o.push_back(0);
  o.push_back(0);
}

// The edge of the grid as (row, column) points, counter-clockwise seen from
// above (x = column to the right, y = taille - row upwards), 4 * taille of them.
std::vector<std::pair<int, int>> Bord(int t) {
  std::vector<std::pair<int, int>> b;
  for (int c = 0; c < t; ++c) b.emplace_back(t, c);
  for (int r = t; r > 0; --r) b.emplace_back(r, t);
  for (int c = t; c > 0; --c) b.emplace_back(0, c);
  for (int r = 0; r < t; ++r) b.emplace_back(r, 0);
  return b;
}

double PlusBas(const CarreHauteurs& g) {
  float m = g(0, 0);
  for (int r = 0; r <= g.taille; ++r)
    for (int c = 0; c <= g.taille; ++c) m = std::fmin(m, g(r, c));
  return m;
}

}  // namespace

int32_t EpaisseurSocle(int32_t socle, int taille) { return socle > 0 ? socle : std::max(1, taille / 32); }

void EcrireStl(TPuits& f, const CarreHauteurs& g, const std::string& entete, int32_t epaisseur,
               TEchelleHauteur echelle) {
  const int t = g.taille;
  uint8_t tete[84] = {};
  std::memcpy(tete, entete.data(), entete.size() < 80 ? entete.size() : 80);
  const uint32_t nombre = 2u * static_cast<uint32_t>(t) * static_cast<uint32_t>(t) + 12u * static_cast<uint32_t>(t);
  for (int i = 0; i < 4; ++i) tete[80 + i] = static_cast<uint8_t>(nombre >> (8 * i));
  f.Ecrire(tete, sizeof tete);
  // A height as the file holds it: scaled, then in single precision (the
  // ratio 1 leaves every whole height below 2^24 as it is).
  const auto z = [echelle](double h) { return static_cast<double>(static_cast<float>(echelle.Appliquer(h))); };
  const auto point = [&g, t, &z](int r, int c) { return Point{double(c), double(t - r), z(g(r, c))}; };
  std::vector<uint8_t> ligne;
  for (int r = 0; r < t; ++r) {
    ligne.clear();
    for (int c = 0; c < t; ++c) {
      AjouterTriangle(ligne, point(r, c), point(r + 1, c), point(r, c + 1));
      AjouterTriangle(ligne, point(r, c + 1), point(r + 1, c), point(r + 1, c + 1));
    }
    f.Ecrire(ligne.data(), ligne.size());
  }

  // The surface runs along its edge counter-clockwise from a to b; the wall
  // below takes that edge from b to a, the base its foot from b to a again.
  const double fond = z(PlusBas(g) - epaisseur);  // the difference exact: both whole and below 2^21
  const Point centre{t / 2.0, t / 2.0, fond};
  const std::vector<std::pair<int, int>> bord = Bord(t);
  ligne.clear();
  for (size_t i = 0; i < bord.size(); ++i) {
    const auto [ra, ca] = bord[i];
    const auto [rb, cb] = bord[(i + 1) % bord.size()];
    const Point a = point(ra, ca), b = point(rb, cb);
    const Point piedA{a.x, a.y, fond}, piedB{b.x, b.y, fond};
    AjouterTriangle(ligne, b, a, piedA);
    AjouterTriangle(ligne, b, piedA, piedB);
    AjouterTriangle(ligne, centre, piedB, piedA);
  }
  f.Ecrire(ligne.data(), ligne.size());
}
