/*
 * Passes the entry of an object tagged Player on to the current level manager's tutorial.
 */
#include "game/level_play/detect_collision.hpp"

#include "engine/core/game_object.hpp"
#include "game/level_play/level_manager.hpp"

namespace sky {

void detectCollision::on_trigger_enter(GameObject& other) {
  if (other.compare_tag("Player") && LevelManager::Instance) LevelManager::Instance->shootingTut();
}

}  // namespace sky
