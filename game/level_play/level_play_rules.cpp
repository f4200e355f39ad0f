/*
 * Answers the flight kit from the shared LevelManager and GameManager pointers, looked up on each
 * call because either may be null.
 */
#include "game/level_play/level_play_rules.hpp"

#include "game/level_play/game_manager.hpp"
#include "game/level_play/level_manager.hpp"

namespace sky {

bool LevelPlayRules::settled() const { return LevelManager::Instance && LevelManager::Instance->isComp; }

void LevelPlayRules::player_lost() {
  if (LevelManager* lm = LevelManager::Instance) {
    if (lm->isComp) return;
    // Set before GameOver so that a second loss returns early above.
    lm->isComp = true;
  }
  if (GameManager* gm = GameManager::instance) gm->GameOver();
}

void LevelPlayRules::put_in_place() {
  static LevelPlayRules rules;
  LevelRules::use(&rules);
}

}  // namespace sky
