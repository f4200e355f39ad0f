#pragma once
// The stick-or-trackpad choice of the touch controls. Both buttons are wired but neither
// changes anything: the game steers with the stick.
#include "engine/core/behaviour.hpp"
#include "engine/core/bindings.hpp"

namespace sky {

class switchjoystick : public Behaviour {
 public:
  static constexpr const char* kClassName = "switchjoystick";
  static void bind(Binder<switchjoystick>& b) {
    b.op("joystick", &switchjoystick::joystick);
    b.op("trackpad", &switchjoystick::trackpad);
  }
  void joystick() {}
  void trackpad() {}
};

}  // namespace sky
