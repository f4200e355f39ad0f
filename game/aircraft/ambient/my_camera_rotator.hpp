#pragma once
// Orbits a menu camera around a showcased object at a fixed distance, always looking at it.
// Runs after all other behaviours so it sees where the object ended up this frame.
#include "engine/core/behaviour.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object_ref.hpp"

namespace sky {

class MyCameraRotator : public Behaviour {
 public:
  static constexpr const char* kClassName = "MyCameraRotator";

  Ref<GameObject> target;  // the orbited object's transform
  float distance = 10;
  float rotationSpeed = 10;  // degrees of orbit per second of game time
  float currentX = 0;        // current orbit angle, degrees

  static void bind(Binder<MyCameraRotator>& b);
  void on_start() override;
  void on_late_update() override;

 private:
  void place();
};

}  // namespace sky
