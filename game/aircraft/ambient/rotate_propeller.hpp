#pragma once
// Moves and spins an object at a steady rate (propellers, rotor blades, drifting props); each
// motion is measured in its own choice of own or world axes.
#include "engine/core/behaviour.hpp"
#include "game/aircraft/ambient/vector3and_space.hpp"

namespace sky {

class RotatePropeller : public Behaviour {
 public:
  static constexpr const char* kClassName = "RotatePropeller";

  Vector3andSpace moveUnitsPerSecond;
  Vector3andSpace rotateDegreesPerSecond;
  // Keeps turning while the game is paused (menu props): steps by real time instead.
  bool ignoreTimescale = false;

  static void bind(Binder<RotatePropeller>& b);
  void on_start() override;
  void on_update() override;

 private:
  double last_real_time_ = 0;
};

}  // namespace sky
