// "LoadingScreen": a dark screen with the game's name, a hint and the filling bar.
#include "engine/ui/canvas.hpp"
#include "game/scene_flow/loading_scene.hpp"
#include "game/scenes/scene_builders.hpp"
#include "game/scenes/ui_builder.hpp"

namespace sky {

void build_loading_screen_scene(World& w) {
  w.render_settings().clear_r = 0.03f, w.render_settings().clear_g = 0.05f, w.render_settings().clear_b = 0.09f;
  UiBuilder ui(w);
  auto& canvas = w.create_object("LoadingCanvas");
  canvas.add<Canvas>();
  canvas.add<UiRect>().stretch = true;
  ui.label("Title", &canvas, {0.5f, 0.35f}, {0, 0}, {900, 110}, "SKYREND", 96).bold = true;
  ui.label("Hint", &canvas, {0.5f, 0.55f}, {0, 0}, {1000, 50},
           "Hold the gun, roll out of missile locks, and watch your speed.", 28);
  ui.image("BarBack", &canvas, {0.5f, 0.75f}, {0, 0}, {720, 26}, "", {1, 1, 1, 0.15f});
  Image& bar = ui.image("Bar", &canvas, {0.5f, 0.75f}, {0, 0}, {720, 26}, "", kGold);
  bar.fill_method = FillMethod::Horizontal;
  bar.fill_amount = 0;
  auto& loader = canvas.add<LoadingScene>();
  loader.LoadingBar = &bar;
}

}  // namespace sky
