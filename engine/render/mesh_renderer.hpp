#pragma once
// Draws one generated mesh at its object's transform; hidden while disabled or inactive.
#include <glm/vec4.hpp>

#include "engine/core/behaviour.hpp"
#include "engine/render/mesh_id.hpp"

namespace sky {

class MeshRenderer : public Behaviour {
 public:
  static constexpr const char* kClassName = "MeshRenderer";
  MeshRenderer() = default;
  explicit MeshRenderer(MeshId m, glm::vec4 t = glm::vec4(1)) : mesh(m), tint(t) {}
  MeshId mesh = MeshId::None;
  glm::vec4 tint{1, 1, 1, 1};
};

}  // namespace sky
