#pragma once
// Every mesh the renderer can draw, registered by the game at set-up: a unique name, the box a
// collider for it should use, and how to build its triangles on the CPU. A backend builds and
// uploads each mesh the first time it draws after the mesh was added; headless runs never build.
//
// Mesh space: metres, Y up, Z forward, X right.
#include <functional>
#include <string>
#include <string_view>

#include <glm/vec3.hpp>

#include "engine/content/content_handle.hpp"
#include "engine/render/mesh_data.hpp"

namespace sky {

using MeshHandle = ContentHandle<struct MeshTag>;

// Half the size of the mesh's axis-aligned box and the box centre, in mesh space.
struct MeshBounds {
  glm::vec3 center{0.0f};
  glm::vec3 half_extents{0.5f};
};

class MeshRegistry {
 public:
  using Build = std::function<MeshData()>;

  // A name already taken keeps its first mesh and returns that handle.
  static MeshHandle add(std::string name, MeshBounds bounds, Build build);
  // None for an empty or unknown name.
  static MeshHandle find(std::string_view name);
  static std::string_view name(MeshHandle mesh);
  // A unit box about the origin for none or an unknown handle.
  static MeshBounds bounds(MeshHandle mesh);
  // The triangles (empty for none).
  static MeshData build(MeshHandle mesh);
  // Handles 1..count() are valid; grows as meshes are added, never shrinks.
  static int count();
};

}  // namespace sky
