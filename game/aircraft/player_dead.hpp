#pragma once
// On the player's aircraft: its destruction ends the level in failure, unless the level's
// outcome is already settled (the level's rules decide).
#include "game/aircraft/flight_on_dead.hpp"

namespace sky {

class PlayerDead : public FlightOnDead {
 public:
  static constexpr const char* kClassName = "PlayerDead";
  void OnDead(GameObject* killer) override;
};

}  // namespace sky
