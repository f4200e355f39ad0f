#pragma once
// The level's rules as the flight kit sees them: settled once the level setup's isComp is set;
// the loss of the player's aircraft sets isComp and calls GameOver, once (nothing when isComp
// is already set; without a level setup the game over is still called).
#include "game/aircraft/level_rules.hpp"

namespace sky {

class LevelPlayRules final : public LevelRules {
 public:
  bool settled() const override;
  void player_lost() override;
  // Called when the level setup or the level flow is created.
  static void put_in_place();
};

}  // namespace sky
