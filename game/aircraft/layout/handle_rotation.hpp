#pragma once
// A control-stick graphic that tilts with the stick: pushed forward or back it leans about its x
// axis, pushed sideways about its z axis, and eases back upright when let go.
#include <glm/vec3.hpp>

#include "engine/core/behaviour.hpp"

namespace sky {

class handleRotation : public Behaviour {
 public:
  static constexpr const char* kClassName = "handleRotation";
  // The lean, in radians, and how fast it is taken (1 / s) and given back.
  static constexpr float kLean = 6;
  static constexpr float kPushRate = 1.5f;
  static constexpr float kReturnRate = 1;

  void on_update() override;

 private:
  // Eases the local rotation toward the one built from `euler_radians`, by min(1, k * frame time).
  void ease_toward(glm::vec3 euler_radians, float k);
};

}  // namespace sky
