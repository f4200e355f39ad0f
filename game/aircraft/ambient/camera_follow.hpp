#pragma once
// Names the player object for a follow camera; the following itself is done by the chase camera.
#include "engine/core/behaviour.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object_ref.hpp"

namespace sky {

class CameraFollow : public Behaviour {
 public:
  static constexpr const char* kClassName = "CameraFollow";

  Ref<GameObject> player;

  static void bind(Binder<CameraFollow>& b);
};

}  // namespace sky
