// Mesh exports of the grid: one vertex per point, two triangles per cell.
#include "cli/formats_maillage.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "terrain/grille.h"

namespace {

double Hauteur(int r, int c) { return static_cast<double>(Altitudes[r][c]); }

// The slope along one axis by central differences, one-sided at the edges.
double Pente(int r0, int c0, int r1, int c1, int pas) { return (Hauteur(r1, c1) - Hauteur(r0, c0)) / pas; }

void AjouterFloat(std::vector<uint8_t>& o, float x) {
  uint32_t bits;
  std::memcpy(&bits, &x, sizeof bits);
  for (int i = 0; i < 4; ++i) o.push_back(static_cast<uint8_t>(bits >> (8 * i)));
}

struct Point {
  double x, y, z;
};

void AjouterTriangle(std::vector<uint8_t>& o, const Point& a, const Point& b, const Point& c) {
  const double ux = b.x - a.x, uy = b.y - a.y, uz = b.z - a.z;
  const double vx = c.x - a.x, vy = c.y - a.y, vz = c.z - a.z;
  const double nx = uy * vz - uz * vy, ny = uz * vx - ux * vz, nz = ux * vy - uy * vx;
  const double n = std::sqrt(nx * nx + ny * ny + nz * nz);  // never 0: z of the cross product is 1
  for (const double x : {nx / n, ny / n, nz / n}) AjouterFloat(o, static_cast<float>(x));
  for (const Point* p : {&a, &b, &c}) {
    AjouterFloat(o, static_cast<float>(p->x));
    AjouterFloat(o, static_cast<float>(p->y));
    AjouterFloat(o, static_cast<float>(p->z));
  }
  o.push_back(0);
  o.push_back(0);
}

}  // namespace

void EcrireObj(std::FILE* f, const std::vector<std::string>& commentaires) {
  for (const std::string& c : commentaires) std::fprintf(f, "# %s\n", c.c_str());
  const int t = Taille;
  for (int r = 0; r <= t; ++r)
    for (int c = 0; c <= t; ++c) std::fprintf(f, "v %d %lld %d\n", c, static_cast<long long>(llrintf(Altitudes[r][c])), r);
  for (int r = 0; r <= t; ++r)
    for (int c = 0; c <= t; ++c) {
      const int c0 = c > 0 ? c - 1 : c, c1 = c < t ? c + 1 : c;
      const int r0 = r > 0 ? r - 1 : r, r1 = r < t ? r + 1 : r;
      const double px = Pente(r, c0, r, c1, c1 - c0);
      const double pz = Pente(r0, c, r1, c, r1 - r0);
      const double n = std::sqrt(px * px + 1.0 + pz * pz);
      std::fprintf(f, "vn %.6f %.6f %.6f\n", -px / n, 1.0 / n, -pz / n);
    }
  const auto indice = [t](int r, int c) { return r * (t + 1) + c + 1; };
  for (int r = 0; r < t; ++r)
    for (int c = 0; c < t; ++c) {
      const int a = indice(r, c), b = indice(r + 1, c), d = indice(r, c + 1), e = indice(r + 1, c + 1);
      std::fprintf(f, "f %d//%d %d//%d %d//%d\n", a, a, b, b, d, d);
      std::fprintf(f, "f %d//%d %d//%d %d//%d\n", d, d, b, b, e, e);
    }
}

void EcrireStl(std::FILE* f, const std::string& entete) {
  const int t = Taille;
  uint8_t tete[84] = {};
  std::memcpy(tete, entete.data(), entete.size() < 80 ? entete.size() : 80);
  const uint32_t nombre = 2u * static_cast<uint32_t>(t) * static_cast<uint32_t>(t);
  for (int i = 0; i < 4; ++i) tete[80 + i] = static_cast<uint8_t>(nombre >> (8 * i));
  std::fwrite(tete, 1, sizeof tete, f);
  const auto point = [t](int r, int c) { return Point{double(c), double(t - r), Hauteur(r, c)}; };
  std::vector<uint8_t> ligne;
  for (int r = 0; r < t; ++r) {
    ligne.clear();
    for (int c = 0; c < t; ++c) {
      AjouterTriangle(ligne, point(r, c), point(r + 1, c), point(r, c + 1));
      AjouterTriangle(ligne, point(r, c + 1), point(r + 1, c), point(r + 1, c + 1));
    }
    std::fwrite(ligne.data(), 1, ligne.size(), f);
  }
}
