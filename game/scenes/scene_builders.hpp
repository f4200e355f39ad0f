#pragma once
// One builder per named scene: it creates the scene's objects, fields and button wiring.
namespace sky {

class World;

void build_test_arena_scene(World& w);
// Gameplay: every level of every mode and every aircraft, prepared by the level setup.
void build_skyrend_gameplay_scene(World& w);
// The environments added around a level.
void build_sea_scene(World& w);
void build_green_scene(World& w);
void build_desert_scene(World& w);
// The loading screen before gameplay.
void build_loading_screen_scene(World& w);
// The start-up chain: boot, advert start-up and the splash with the first-run steps.
void build_boot_scene(World& w);
void build_load_ads_scene(World& w);
void build_splash_screen_scene(World& w);
// The plain level picker reached from the menu's play button.
void build_level_selection_scene(World& w);
// The menu: home, hangar, modes, missions and levels, settings and the profile.
void build_select_helicopter_scene(World& w);
// The controls layout screen on its own, from the menu's settings.
void build_controls_layout_scene(World& w);

}  // namespace sky
