#pragma once
// Enemy helicopter guarding a base: keeps near the player's altitude, faces the player and
// shrinks with the distance; moved by its transform, without physics. Freezes once the level
// is over.
#include "engine/core/behaviour.hpp"

namespace sky {

class Transform;

class HelicopterAIFlyForBase : public Behaviour {
 public:
  static constexpr const char* kClassName = "HelicopterAIFlyForBase";
  Transform* targetObject = nullptr;  // found every frame

  void on_update() override;
};

}  // namespace sky
