#pragma once
// The door gunner of an enemy helicopter: while the player's aircraft is in range and in view,
// it aims the gun at it (leading a little) and fires in bursts.
#include "engine/core/behaviour.hpp"

namespace sky {

class AIGunner : public Behaviour {
 public:
  static constexpr const char* kClassName = "AIGunner";
  float Range = 380;
  float Cone = 180;  // half-angle about the helicopter's nose it can fire within, degrees
  float BurstTime = 0.8f, BurstPause = 3.2f;
  float FirstShotDelay = 3;
  bool firing = false;

  static void bind(Binder<AIGunner>& b);
  void on_start() override;
  void on_update() override;

 private:
  float burst_clock_ = 0;
  float since_start_ = 0;
};

}  // namespace sky
