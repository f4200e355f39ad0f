#pragma once
// Spins a side-mounted propeller or tail rotor about its own x axis.
#include "engine/core/behaviour.hpp"

namespace sky {

class RotatePropellerSideways : public Behaviour {
 public:
  static constexpr const char* kClassName = "RotatePropellerSideways";

  float rotationSpeed = 0;  // degrees per second of game time

  static void bind(Binder<RotatePropellerSideways>& b);
  void on_update() override;
};

}  // namespace sky
