#pragma once
// Drifts an object through the world at a constant velocity (clouds, ships on the horizon).
#include <glm/vec3.hpp>

#include "engine/core/behaviour.hpp"

namespace sky {

class Movement : public Behaviour {
 public:
  static constexpr const char* kClassName = "Movement";

  glm::vec3 movementVector{0.0f};  // world units per second of game time

  static void bind(Binder<Movement>& b);
  void on_update() override;
};

}  // namespace sky
