#pragma once
// Turns an object about its own vertical axis (spinning coins, radar dishes).
#include "engine/core/behaviour.hpp"

namespace sky {

class RotateObject : public Behaviour {
 public:
  static constexpr const char* kClassName = "RotateObject";

  float rotationSpeed = 30;  // degrees per second of game time

  static void bind(Binder<RotateObject>& b);
  void on_update() override;
};

}  // namespace sky
