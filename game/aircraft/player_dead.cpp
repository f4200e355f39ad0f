#include "game/aircraft/player_dead.hpp"

#include "game/level_play/game_manager.hpp"
#include "game/level_play/level_manager.hpp"

namespace sky {

void end_level_for_lost_player() {
  if (LevelManager* lm = LevelManager::Instance) {
    if (lm->isComp) return;
    lm->isComp = true;
  }
  if (GameManager* gm = GameManager::instance) gm->GameOver();
}

void PlayerDead::OnDead(GameObject*) { end_level_for_lost_player(); }

}  // namespace sky
