#include "game/scenes/game_scenes.hpp"

#include "engine/core/scene_manager.hpp"
#include "game/scenes/scene_builders.hpp"

namespace sky {

void register_game_scenes(SceneManager& scenes) {
  scenes.register_scene("TestArena", build_test_arena_scene);
}

}  // namespace sky
