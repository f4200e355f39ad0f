#include "engine/render/mesh_stand_in.hpp"

#include <array>
#include <cmath>
#include <cstdint>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec4.hpp>

namespace sky {

MeshData mesh_stand_in(const MeshData& mesh) {
  MeshData out;
  if (mesh.vertices.size() < 3) return out;
  glm::dvec4 paint(0.0);
  double area = 0.0;
  for (std::size_t t = 0; t + 2 < mesh.vertices.size(); t += 3) {
    const MeshVertex* v = &mesh.vertices[t];
    const double a = 0.5 * glm::length(glm::cross(v[1].position - v[0].position, v[2].position - v[0].position));
    paint += a * glm::dvec4(v[0].rgba[0], v[0].rgba[1], v[0].rgba[2], v[0].rgba[3]);
    area += a;
  }
  if (area <= 0.0) return out;
  paint /= area;
  const std::uint8_t rgba[4] = {static_cast<std::uint8_t>(std::lround(paint.r)), static_cast<std::uint8_t>(std::lround(paint.g)),
                                static_cast<std::uint8_t>(std::lround(paint.b)), static_cast<std::uint8_t>(std::lround(paint.a))};
  glm::vec3 mn, mx;
  mesh.bounds(mn, mx);
  auto corner = [&](int i) { return glm::vec3(i & 1 ? mx.x : mn.x, i & 2 ? mx.y : mn.y, i & 4 ? mx.z : mn.z); };
  // Each face as two facets, wound so cross(b - a, c - a) points out of the box as the game's
  // meshes do.
  const std::array<std::array<int, 4>, 6> faces = {{
      {0, 4, 6, 2}, {1, 3, 7, 5},  // -x, +x
      {0, 1, 5, 4}, {2, 6, 7, 3},  // -y, +y
      {0, 2, 3, 1}, {4, 5, 7, 6},  // -z, +z
  }};
  for (const auto& f : faces) {
    const glm::vec3 a = corner(f[0]), b = corner(f[1]), c = corner(f[2]), d = corner(f[3]);
    const glm::vec3 nrm = glm::cross(b - a, c - a);
    const float len = glm::length(nrm);
    if (len < 1e-12f) continue;  // a flat mesh: the box's edge faces have no area
    for (const glm::vec3& p : {a, b, c, a, c, d}) out.vertices.push_back({p, nrm / len, {rgba[0], rgba[1], rgba[2], rgba[3]}});
  }
  return out;
}

}  // namespace sky
