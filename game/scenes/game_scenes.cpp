#include "game/scenes/game_scenes.hpp"

#include "engine/core/scene_manager.hpp"
#include "game/scenes/scene_builders.hpp"

namespace sky {

void register_game_scenes(SceneManager& scenes) {
  scenes.register_scene("TestArena", build_test_arena_scene);
  scenes.register_scene("Boot", build_boot_scene);
  scenes.register_scene("LoadAds", build_load_ads_scene);
  scenes.register_scene("SplashScene", build_splash_screen_scene);
  scenes.register_scene("LevelSelection", build_level_selection_scene);
  scenes.register_scene("SkyrendGamePlay", build_skyrend_gameplay_scene);
  scenes.register_scene("sea", build_sea_scene);
  scenes.register_scene("green", build_green_scene);
  scenes.register_scene("desert", build_desert_scene);
  scenes.register_scene("LoadingScreen", build_loading_screen_scene);
  scenes.register_scene("SelectHelicopter", build_select_helicopter_scene);
}

}  // namespace sky
