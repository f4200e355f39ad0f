#pragma once
// Enemy helicopter that pulls toward a point offset from the player's aircraft while turning
// slowly and drifting forward; moved by its transform, without physics. Freezes once the level
// is over.
#include "engine/core/behaviour.hpp"

namespace sky {

class Transform;

class HelicopterAIFly : public Behaviour {
 public:
  static constexpr const char* kClassName = "HelicopterAIFly";
  Transform* targetObject = nullptr;  // found every frame
  float orbitSpeed = 0;               // degrees per second; 10 from 1.52 s after start
  float targetHeight = 0;
  float heightSpeed = 5;
  float movementSpeed = 2;
  float targetDistance = 20;

  static void bind(Binder<HelicopterAIFly>& b);
  void ChangeOrbitSpeed() { orbitSpeed = 10; }

  void on_start() override;
  void on_update() override;
};

}  // namespace sky
