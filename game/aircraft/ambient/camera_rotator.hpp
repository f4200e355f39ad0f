#pragma once
// Turns a menu camera about its own vertical axis, with a roll fed back from its own rotation
// that gives the slow sway the menu backdrop is known for.
#include "engine/core/behaviour.hpp"

namespace sky {

class CameraRotator : public Behaviour {
 public:
  static constexpr const char* kClassName = "CameraRotator";

  float speedRotator = 0;  // degrees of yaw per second of game time

  static void bind(Binder<CameraRotator>& b);
  void on_update() override;
};

}  // namespace sky
