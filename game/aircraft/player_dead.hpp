#pragma once
// On the player's aircraft: its destruction ends the level in failure, unless the level's
// outcome is already settled.
#include "game/aircraft/flight_on_dead.hpp"

namespace sky {

class PlayerDead : public FlightOnDead {
 public:
  static constexpr const char* kClassName = "PlayerDead";
  void OnDead(GameObject* killer) override;
};

// Sets the level's isComp and calls GameOver, once; nothing when isComp is already set.
// Without a level setup in the scene the game over is still called.
void end_level_for_lost_player();

}  // namespace sky
