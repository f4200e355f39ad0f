#pragma once
// Turns wheels and props by a fixed angle every frame, on any of the own x, y and z axes (in that
// order). The step is per frame on purpose: it keeps turning at the same pace while paused.
#include "engine/core/behaviour.hpp"

namespace sky {

class WheelMover : public Behaviour {
 public:
  static constexpr const char* kClassName = "WheelMover";

  bool X = false, Y = false, Z = false;
  float turnSpeed = 10;  // degrees per frame
  float direction = 1;   // 1 or -1

  static void bind(Binder<WheelMover>& b);
  void on_update() override;
};

}  // namespace sky
