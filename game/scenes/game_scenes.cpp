/*
 * Ties each scene name to the function that builds it, so that the screens can ask for one another
 * by name alone. The builders are handed over as functions and not called here. A new scene needs
 * its own row before a load by its name can find it.
 */
#include "game/scenes/game_scenes.hpp"

#include "engine/core/scene_manager.hpp"
#include "game/shared/scene_names.hpp"
#include "game/scenes/scene_builders.hpp"

namespace sky {

void register_game_scenes(SceneManager& scenes) {
  scenes.register_scene(scene_names::kTestArena, build_test_arena_scene);
  scenes.register_scene(scene_names::kBoot, build_boot_scene);
  scenes.register_scene(scene_names::kLoadAds, build_load_ads_scene);
  scenes.register_scene(scene_names::kSplashScene, build_splash_screen_scene);
  scenes.register_scene(scene_names::kLevelSelection, build_level_selection_scene);
  scenes.register_scene(scene_names::kSkyrendGamePlay, build_skyrend_gameplay_scene);
  // These three share one builder in environment_scenes.cpp and differ only in the name they pass,
  // which selects the environment record.
  scenes.register_scene(scene_names::kSea, build_sea_scene);
  scenes.register_scene(scene_names::kGreen, build_green_scene);
  scenes.register_scene(scene_names::kDesert, build_desert_scene);
  scenes.register_scene(scene_names::kLoadingScreen, build_loading_screen_scene);
  scenes.register_scene(scene_names::kSelectHelicopter, build_select_helicopter_scene);
  scenes.register_scene(scene_names::kControlsLayout, build_controls_layout_scene);
}

}  // namespace sky
