#pragma once
// Lets the player turn a showcased aircraft with the "Horizontal" axis of the touch controls
// (drag left or right in the hangar).
#include <glm/vec3.hpp>

#include "engine/core/behaviour.hpp"

namespace sky {

class Rotator : public Behaviour {
 public:
  static constexpr const char* kClassName = "Rotator";

  glm::vec3 rotationAxis{0, 1, 0};  // own axes
  float rotationSpeed = 50;          // degrees per second at full axis

  static void bind(Binder<Rotator>& b);
  void on_update() override;
};

}  // namespace sky
