/*
 * Shows the current GameManager's game-over panel when an object tagged "Player" collides, and
 * does nothing if either is unset.
 */
#include "game/level_play/level_crach_fail.hpp"

#include "engine/core/game_object.hpp"
#include "game/level_play/game_manager.hpp"

namespace sky {

void LevelCrachFail::on_collision_enter(const Collision& c) {
  if (!c.other || !c.other->compare_tag("Player")) return;
  if (GameManager::instance && GameManager::instance->pnGameOver) GameManager::instance->pnGameOver->set_active(true);
}

}  // namespace sky
