/*
 * Finds a mesh's bounding box in one pass over its vertices.
 */
#include "engine/render/mesh_data.hpp"

#include <glm/common.hpp>

namespace sky {

void MeshData::bounds(glm::vec3& mn, glm::vec3& mx) const {
  if (vertices.empty()) {
    mn = mx = glm::vec3(0.0f);
    return;
  }
  // Starting from zero would wrongly pull the origin into the box.
  mn = mx = vertices.front().position;
  for (const MeshVertex& v : vertices) {
    mn = glm::min(mn, v.position);
    mx = glm::max(mx, v.position);
  }
}

}  // namespace sky
