#pragma once
// Turns a pickup or prop steadily about one of its own axes.
#include <glm/vec3.hpp>

#include "engine/core/behaviour.hpp"

namespace sky {

class ObjectRotator : public Behaviour {
 public:
  static constexpr const char* kClassName = "ObjectRotator";

  glm::vec3 rotationAxis{0, 1, 0};  // own axes
  float rotationSpeed = 90;          // degrees per second of game time

  static void bind(Binder<ObjectRotator>& b);
  void on_update() override;
};

}  // namespace sky
