#pragma once
// What is left of a destroyed aircraft: its body falls on from where it was going, tumbling,
// burning and trailing smoke, and blows apart once it reaches the ground (or is gone after a
// few seconds).
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/behaviour.hpp"
#include "engine/render/mesh_registry.hpp"

namespace sky {

class World;

class Wreck : public Behaviour {
 public:
  static constexpr const char* kClassName = "Wreck";
  glm::vec3 velocity{0, -2, 0};
  glm::vec3 spin{40, 0, 90};  // degrees per second
  float lifetime = 6;
  float size = 1;

  void on_start() override;
  void on_fixed_update() override;
};

GameObject& spawn_wreck(World& w, MeshHandle mesh, glm::vec3 position, glm::quat rotation, float size,
                        glm::vec3 velocity = {0, -2, 0});

}  // namespace sky
