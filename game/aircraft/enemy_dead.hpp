#pragma once
// On enemy aircraft: the death callback, which has no effect on level play (the kill itself is
// reported by the damage handling).
#include "game/aircraft/flight_on_dead.hpp"

namespace sky {

class EnemyDead : public FlightOnDead {
 public:
  static constexpr const char* kClassName = "EnemyDead";
  void OnDead(GameObject*) override {}
};

}  // namespace sky
