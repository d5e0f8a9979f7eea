// The OBJ export of the grid: one vertex per point, two triangles per cell.
#include "cli/formats_maillage.h"

#include <cmath>

namespace {

// The slope along one axis by central differences, one-sided at the edges.
double Pente(const CarreHauteurs& g, int r0, int c0, int r1, int c1, int pas) {
  // pas is the distance between the two points: 2 inside the grid, 1 at an edge, where one
  // neighbour is the point itself.
  return (static_cast<double>(g(r1, c1)) - static_cast<double>(g(r0, c0))) / pas;
}

}  // namespace

void EcrireObj(std::FILE* f, const CarreHauteurs& g, const std::vector<std::string>& commentaires) {
  for (const std::string& c : commentaires) std::fprintf(f, "# %s\n", c.c_str());
  const int t = g.taille;
  // Positions are rounded to whole heights, while the normals below use the unrounded ones.
  for (int r = 0; r <= t; ++r)
    for (int c = 0; c <= t; ++c) std::fprintf(f, "v %d %lld %d\n", c, static_cast<long long>(llrintf(g(r, c))), r);
  for (int r = 0; r <= t; ++r)
    for (int c = 0; c <= t; ++c) {
      const int c0 = c > 0 ? c - 1 : c, c1 = c < t ? c + 1 : c;
      const int r0 = r > 0 ? r - 1 : r, r1 = r < t ? r + 1 : r;
      const double px = Pente(g, r, c0, r, c1, c1 - c0);
      const double pz = Pente(g, r0, c, r1, c, r1 - r0);
      // The normal is (-px, 1, -pz) scaled to length 1: a rise of 3 per column and none per row
      // gives (-0.948683, 0.316228, 0).
      const double n = std::sqrt(px * px + 1.0 + pz * pz);
      std::fprintf(f, "vn %.6f %.6f %.6f\n", -px / n, 1.0 / n, -pz / n);
    }
  // OBJ counts vertices from 1, row by row: with t = 2, row 1 column 0 is vertex 4.
  const auto indice = [t](int r, int c) { return r * (t + 1) + c + 1; };
  for (int r = 0; r < t; ++r)
    for (int c = 0; c < t; ++c) {
      const int a = indice(r, c), b = indice(r + 1, c), d = indice(r, c + 1), e = indice(r + 1, c + 1);
      std::fprintf(f, "f %d//%d %d//%d %d//%d\n", a, a, b, b, d, d);
      std::fprintf(f, "f %d//%d %d//%d %d//%d\n", d, d, b, b, e, e);
    }
}
