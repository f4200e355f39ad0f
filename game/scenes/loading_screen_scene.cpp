// "LoadingScreen": a dark screen with the game's name, a hint and the filling bar.
#include "engine/ui/canvas.hpp"
#include "game/scene_flow/loading_scene.hpp"
#include "engine/render/video_player.hpp"
#include "game/scenes/flyby_video.hpp"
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
  // A short fly-past over the title; when it ends it goes and the bar fills on faster.
  VideoPlayer& video = build_flyby_video(ui, canvas, {0.5f, 0.5f}, {1280, 720}, {-720, -275}, {720, -285}, 2.5f);
  video.length_seconds = 2.5f;
  video.on_finished.push_back([&loader] { loader.DisableVid(); });
  loader.video = &video.game_object();
}

}  // namespace sky
