#pragma once
// The volume a triangle mesh encloses, signed: positive when its facets face outward (wound so
// cross(b - a, c - a) points out), negative when they face in, near zero when it is not closed.
#include <cstddef>

#include <glm/geometric.hpp>

#include "engine/render/mesh_data.hpp"

namespace sky::test {

inline double signed_volume(const MeshData& m) {
  double v = 0;
  for (std::size_t i = 0; i + 2 < m.vertices.size(); i += 3) {
    const glm::dvec3 a(m.vertices[i].position), b(m.vertices[i + 1].position), c(m.vertices[i + 2].position);
    v += glm::dot(a, glm::cross(b, c)) / 6.0;
  }
  return v;
}

}  // namespace sky::test
