#pragma once
// A mesh on the CPU: flat-shaded triangles, three vertices each, coloured per vertex. The colour's
// alpha byte is the emission (0 lit normally, 255 glows at full colour regardless of light).
#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

namespace sky {

struct MeshVertex {
  glm::vec3 position;
  glm::vec3 normal;
  std::uint8_t rgba[4];
};

struct MeshData {
  std::vector<MeshVertex> vertices;  // a triangle list

  std::size_t triangle_count() const { return vertices.size() / 3; }
  // Smallest and largest corner of the box around every vertex ({0,0,0} twice when empty).
  void bounds(glm::vec3& min, glm::vec3& max) const;
};

}  // namespace sky
