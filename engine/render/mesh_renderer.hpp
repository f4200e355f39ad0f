#pragma once
// Draws one registered mesh at its object's transform; hidden while disabled or inactive.
#include <glm/vec4.hpp>

#include "engine/core/behaviour.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_registry.hpp"

namespace sky {

class MeshRenderer : public Behaviour {
 public:
  static constexpr const char* kClassName = "MeshRenderer";
  MeshRenderer() = default;
  explicit MeshRenderer(MeshHandle m, glm::vec4 t = glm::vec4(1)) : mesh(m), tint(t) {}
  MeshHandle mesh;
  glm::vec4 tint{1, 1, 1, 1};
  // Shared with other renderers (may be null: plain vertex colours).
  MaterialHandle shared_material;

  // This renderer's own copy of its material, made on first use (changes touch no one else).
  Material& material() {
    if (!own_material_) {
      own_material_ = std::make_shared<Material>(shared_material ? *shared_material : Material{});
      shared_material = own_material_;
    }
    return *own_material_;
  }
  // Colour the mesh is drawn with: tint times the material's colour.
  glm::vec4 draw_colour() const { return shared_material ? tint * shared_material->color : tint; }

 private:
  MaterialHandle own_material_;
};

}  // namespace sky
