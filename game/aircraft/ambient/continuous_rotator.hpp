#pragma once
// Turns a menu or scenery prop slowly and without end about one of its own axes.
#include <glm/vec3.hpp>

#include "engine/core/behaviour.hpp"

namespace sky {

class ContinuousRotator : public Behaviour {
 public:
  static constexpr const char* kClassName = "ContinuousRotator";

  glm::vec3 rotationAxis{0, 1, 0};  // own axes
  float rotationSpeed = 30;          // degrees per second of game time

  static void bind(Binder<ContinuousRotator>& b);
  void on_update() override;
};

}  // namespace sky
