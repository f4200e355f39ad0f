// "ControlsLayout": the layout screen on its own, reached from the menu's settings. The player
// drags the gameplay controls over a plain sky; done goes back to the menu.
#include "engine/ui/canvas.hpp"
#include "game/aircraft/layout/control_layout_screen.hpp"
#include "game/shared/scene_names.hpp"
#include "game/scenes/gameplay_control_layout.hpp"
#include "game/scenes/scene_builders.hpp"
#include "game/scenes/ui_builder.hpp"

namespace sky {

void build_controls_layout_scene(World& w) {
  w.render_settings().clear_r = 0.32f, w.render_settings().clear_g = 0.5f, w.render_settings().clear_b = 0.72f;
  UiBuilder ui(w);
  auto& canvas = w.create_object("ControlsLayoutCanvas");
  canvas.add<Canvas>();
  canvas.add<UiRect>().stretch = true;
  // A horizon, so the controls are seen over something like the view they sit on in play.
  ui.image("Sea", &canvas, {0.5f, 1}, {0, -180}, {4000, 360}, "", {0.08f, 0.22f, 0.38f, 1}).raycast_target = false;
  ControlLayoutScreen& layout = build_control_layout_screen(ui, canvas);
  layout.returnScene = scene_names::kSelectHelicopter;
  layout.Open();
}

}  // namespace sky
