#pragma once
// Makes a pickup bob up and down and sway back and forth about its vertical axis. The sway angle
// climbs to a little above 180 degrees, turns back to a little below 0, and so on.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/behaviour.hpp"

namespace sky {

class SmoothFloatingAndRotatingEffect : public Behaviour {
 public:
  static constexpr const char* kClassName = "SmoothFloatingAndRotatingEffect";

  float floatSpeed = 0.5f;          // radians of bob per second of game time
  float floatHeight = 0.5f;         // bob amplitude, world units
  float rotationSmoothness = 2;     // sway degrees per second, and the easing rate toward it
  float rotationDirection = 1;      // 1 climbing, -1 falling
  float rotationAngle = 0;          // current sway angle, degrees

  static void bind(Binder<SmoothFloatingAndRotatingEffect>& b);
  void on_start() override;
  void on_update() override;

 private:
  glm::vec3 start_position_{0.0f};
  glm::quat start_rotation_{1, 0, 0, 0};
};

}  // namespace sky
