/*
 * Calls the six registration functions in a fixed order and keeps no run-once flag itself; a
 * repeat call leans on guards such as the one in register_game_sounds.
 */
#include "game/content/register_content.hpp"

#include "game/content/meshes/game_mesh.hpp"
#include "game/content/sounds/game_sounds.hpp"
#include "game/content/sounds/voice_sounds.hpp"
#include "game/content/sprites/game_sprites.hpp"
#include "game/content/sprites/reward_sprites.hpp"
#include "game/content/terrains/game_terrains.hpp"

namespace sky {

void register_game_content() {
  register_game_meshes();
  register_game_sprites();
  register_reward_sprites();
  register_game_sounds();
  register_voice_sounds();
  register_game_terrains();
}

}  // namespace sky
