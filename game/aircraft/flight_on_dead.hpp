#pragma once
// The death callback the damage handling sends to an aircraft's behaviours as it is destroyed.
// The base does nothing; PlayerDead ends the level, EnemyDead leaves level play alone.
#include "engine/core/behaviour.hpp"

namespace sky {

class FlightOnDead : public Behaviour {
 public:
  static constexpr const char* kClassName = "FlightOnDead";
  virtual void OnDead(GameObject* killer) {}
};

}  // namespace sky
